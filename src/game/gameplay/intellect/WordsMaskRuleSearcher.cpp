#include "game/gameplay/intellect/WordsMaskRuleSearcher.h"

#include <algorithm>
#include <array>

namespace game::gameplay::intellect {

namespace {

constexpr int MAX_LINE = 64;  // longer than any board line: no allocation per line

}  // namespace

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
    // The line's cells and where its empty cells are: the empty cells in order, and for each
    // position the first of them at or after it. On the stack for any board line.
    std::array<int, 3 * MAX_LINE + 1> onStack;
    std::vector<int> onHeap;
    int* table = cells <= MAX_LINE ? onStack.data() : (onHeap.resize(3 * cells + 1), onHeap.data());
    // The board letters of the first (longest) slot made at each start; the shorter slots made
    // there later take the first of them.
    std::array<const WordSymbol*, MAX_LINE> lettersOnStack{};
    std::vector<const WordSymbol*> lettersOnHeap;
    const WordSymbol** lettersFrom =
        cells <= MAX_LINE ? lettersOnStack.data() : (lettersOnHeap.resize(cells), lettersOnHeap.data());
    int* occupied = table;
    int* emptyAt = table + cells;
    int* firstEmptyFrom = table + 2 * cells;
    int empties = 0;
    for (int i = 0; i < cells; ++i) {
        occupied[i] = cellAt(i).hasSymbol() ? 1 : 0;
        if (!occupied[i]) emptyAt[empties++] = i;
    }
    if (empties == cells) return;  // every slot takes in a letter of its own line
    for (int i = cells, next = empties; i >= 0; --i) {
        if (i < cells && !occupied[i]) --next;
        firstEmptyFrom[i] = next;
    }
    const auto letterAt = [&](int i) { return occupied[i] != 0; };

    const int kmax = std::min({static_cast<int>(symbolsInBag.size()), cells, length});
    for (int k = kmax; k >= 1; --k) {
        for (int s = 0; s <= cells - k; ++s) {
            if (s > 0 && letterAt(s - 1)) continue;  // a slot never begins right after a letter
            // The slot takes in k empty cells from s on with the letters among them, then the
            // letters that directly follow; short of k empty cells it runs to the line's end.
            const int first = firstEmptyFrom[s];
            const bool enough = first + k <= empties;
            const int end = enough && first + k < empties ? emptyAt[first + k] : cells;
            const int length = end - s;
            const int fixed = length - (enough ? k : empties - first);
            if (fixed == 0 || length <= k || length <= fixed) continue;

            if (!lettersFrom[s]) {
                std::pmr::vector<WordSymbol>& letters = result.newSymbolList();
                letters.reserve(static_cast<std::size_t>(fixed));
                for (int at = s; at < s + length; ++at)
                    if (letterAt(at)) letters.push_back({cellAt(at).symbol(), at - s});
                lettersFrom[s] = letters.data();
            }
            WordMaskRule rule(isHorizontal ? line : s, isHorizontal ? s : line, isHorizontal, length);
            rule.addUnPermanentSymbols(symbolsInBag);
            rule.sharePermanentSymbols({lettersFrom[s], static_cast<std::size_t>(fixed)});
            result.addRule(std::move(rule));
        }
    }
}

}  // namespace game::gameplay::intellect
