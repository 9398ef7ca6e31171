#include "game/gameplay/intellect/WordsMaskRuleSearcher.h"

#include <algorithm>

namespace game::gameplay::intellect {

WordMaskRuleSearchResult WordsMaskRuleSearcher::search(const board::BoardData& boardData,
                                                       const std::vector<std::string>* symbolsInBag, int length) const
{
    WordMaskRuleSearchResult result;
    if (!symbolsInBag) return result;
    for (int row = 0; row < boardData.rows(); ++row) searchLine(boardData, *symbolsInBag, length, row, true, result);
    for (int column = 0; column < boardData.columns(); ++column)
        searchLine(boardData, *symbolsInBag, length, column, false, result);
    return result;
}

void WordsMaskRuleSearcher::searchLine(const board::BoardData& boardData, const std::vector<std::string>& symbolsInBag,
                                       int length, int line, bool isHorizontal, WordMaskRuleSearchResult& result)
{
    const int cells = isHorizontal ? boardData.columns() : boardData.rows();
    const auto cellAt = [&](int i) -> const board::cell::CellData& {
        return isHorizontal ? boardData.at(line, i) : boardData.at(i, line);
    };
    std::vector<char> occupied(cells);
    for (int i = 0; i < cells; ++i) occupied[i] = cellAt(i).hasSymbol();
    const auto letterAt = [&](int i) { return occupied[i] != 0; };

    const int kmax = std::min({static_cast<int>(symbolsInBag.size()), cells, length});
    for (int k = kmax; k >= 1; --k) {
        for (int s = 0; s <= cells - k; ++s) {
            if (s > 0 && letterAt(s - 1)) continue;  // a slot never begins right after a letter
            // Where the span ends (each letter met inside pushes it one cell on, unless it already
            // reaches the line's end), then the letters that directly follow it.
            int end = s + k;
            int length = k;
            int i = s;
            int fixed = 0;
            for (; i < end; ++i) {
                if (!letterAt(i)) continue;
                ++fixed;
                if (end + 1 <= cells) {
                    ++end;
                    ++length;
                }
            }
            for (; i < cells && letterAt(i); ++i, ++length) ++fixed;
            if (fixed == 0 || length <= k || length <= fixed) continue;

            WordMaskRule rule(isHorizontal ? line : s, isHorizontal ? s : line, isHorizontal, length, fixed);
            rule.addUnPermanentSymbols(symbolsInBag);
            for (int at = s; at < s + length; ++at)
                if (letterAt(at)) rule.addPermanentSymbolTo(cellAt(at).symbol(), at - s);
            result.addRule(std::move(rule));
        }
    }
}

}  // namespace game::gameplay::intellect
