#include "game/gameplay/intellect/WordsMaskRuleSearcher.h"

#include <algorithm>

namespace game::gameplay::intellect {

WordMaskRuleSearchResult WordsMaskRuleSearcher::search(const board::BoardData& boardData,
                                                       const std::vector<std::string>* symbolsInBag, int length) const
{
    WordMaskRuleSearchResult result;
    if (!symbolsInBag)
        return result;
    for (int row = 0; row < boardData.rows(); ++row)
        searchLine(boardData, *symbolsInBag, length, row, true, result);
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
    const auto letterAt = [&](int i) { return cellAt(i).hasSymbol(); };

    const int kmax = std::min({static_cast<int>(symbolsInBag.size()), cells, length});
    for (int k = kmax; k >= 1; --k) {
        for (int s = 0; s <= cells - k; ++s) {
            if (s > 0 && letterAt(s - 1))
                continue;  // a slot never begins right after a letter
            WordMaskRule rule(isHorizontal ? line : s, isHorizontal ? s : line, isHorizontal, k);
            rule.addUnPermanentSymbols(symbolsInBag);
            int end = s + k;
            int i = s;
            for (; i < end; ++i) {
                if (!letterAt(i))
                    continue;
                rule.addPermanentSymbolTo(cellAt(i).symbol(), i - s);
                if (end + 1 <= cells) {
                    ++end;
                    rule.setLength(rule.length() + 1);
                }
            }
            for (; i < cells && letterAt(i); ++i) {
                rule.addPermanentSymbolTo(cellAt(i).symbol(), i - s);
                rule.setLength(rule.length() + 1);
            }
            const int fixed = static_cast<int>(rule.permanent().size());
            if (fixed > 0 && rule.length() > k && rule.length() > fixed)
                result.addRule(std::move(rule));
        }
    }
}

}  // namespace game::gameplay::intellect
