/*
 * Finds the words a rack can play by walking letter trees over groups of slots. The slots are made
 * first, then grouped by start cell and direction. Trees of the rack letters walk the ordinary
 * groups, and trees of the board letters walk the groups that start with one. Found words collect
 * in one list whose order follows the rack and then the board letters, and search turns them into
 * full words at the end.
 */
#include "game/gameplay/intellect/WordsAI.h"

#include "game/gameplay/intellect/WordsTree.h"

#include <algorithm>

namespace game::gameplay::intellect {

namespace {

constexpr std::size_t FOUND_RESERVE = 1024;  // a middle game lists a few hundred words

}  // namespace

WordsAI::WordsAI(const IWordsDictionary& wordsDictionary, const setting::config::FundConfig& /*bagConfig*/,
                 const IBoardUtility& wordsOnBoardValidator)
    : _wordsDictionary(wordsDictionary), _wordsOnBoardValidator(wordsOnBoardValidator)
{}

// A stable counting sort: it numbers the groups, counts their slots, and lays them out so that
// each group is one unbroken run of storage, in the order the rules came.
std::vector<SlotGroup> WordsAI::bySameStart(const std::vector<const WordMaskRule*>& rules,
                                            const board::BoardData& boardData, const SlotGroup::Rack& rack,
                                            std::vector<const WordMaskRule*>& storage)
{
    // Numbered in order of their first slot, then their slots laid out one group after another.
    std::vector<int> groupOf(static_cast<std::size_t>(boardData.rows() * boardData.columns() * 2), -1);
    std::vector<int> groupOfRule(rules.size());
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const WordMaskRule& rule = *rules[i];
        // Two numbers per cell, one for each direction: on a board of 15 columns, a horizontal
        // slot at row 2, column 3 gets (2 * 15 + 3) * 2 + 1 = 67.
        int& group = groupOf[(rule.row() * boardData.columns() + rule.column()) * 2 + (rule.isHorizontal() ? 1 : 0)];
        if (group < 0) {
            group = static_cast<int>(ends.size());
            ends.push_back(0);
        }
        ++ends[group];
        groupOfRule[i] = group;
    }
    // The counts become the end of each group's run: slots of groups 0, 1, 0 give counts 2, 1 and
    // ends 2, 3.
    for (std::size_t g = 1; g < ends.size(); ++g) ends[g] += ends[g - 1];
    storage.resize(rules.size());
    // Going backwards keeps the slots of a group in their order, and leaves each entry of ends at
    // its group's start: 2, 3 becomes 0, 2.
    for (std::size_t i = rules.size(); i-- > 0;) storage[--ends[groupOfRule[i]]] = rules[i];
    std::vector<SlotGroup> groups;
    groups.reserve(ends.size());
    for (std::size_t g = 0; g < ends.size(); ++g) {
        // By now ends holds starts, so a group stops where the next one starts and the last stops
        // at the total.
        const std::size_t end = g + 1 < ends.size() ? ends[g + 1] : rules.size();
        groups.emplace_back(std::span<const WordMaskRule* const>(storage.data() + ends[g], end - ends[g]), rack);
    }
    return groups;
}

std::vector<Word> WordsAI::search(const board::BoardData& boardData, const std::vector<std::string>* symbolsInBag,
                                  int length) const
{
    std::vector<Word> words;
    if (!symbolsInBag) return words;
    const WordMaskRuleSearchResult slots = slotsFor(boardData, *symbolsInBag, length);
    const std::vector<FoundWord> found = find(boardData, *symbolsInBag, slots);
    words.reserve(found.size());
    // Done while slots is still alive, because the found words point into it.
    for (const FoundWord& word : found) words.push_back(word.toWord(_wordsOnBoardValidator));
    return words;
}

WordMaskRuleSearchResult WordsAI::slotsFor(const board::BoardData& boardData,
                                           const std::vector<std::string>& symbolsInBag, int length) const
{
    return _searcher.search(boardData, &symbolsInBag, length);
}

std::vector<FoundWord> WordsAI::find(const board::BoardData& boardData, const std::vector<std::string>& symbolsInBag,
                                     const WordMaskRuleSearchResult& slots) const
{
    std::vector<FoundWord> found;
    found.reserve(FOUND_RESERVE);
    // One cross-check table and one rack serve the whole call, so they must outlive the walks
    // below.
    CrossCheckTable crossChecks(_wordsOnBoardValidator);
    const SlotGroup::Rack rack(symbolsInBag);
    std::vector<const WordMaskRule*> ordinarySlots, startingWithPermanentSlots;
    const auto ordinary = bySameStart(slots.ordinaryRules(), boardData, rack, ordinarySlots);
    const auto startingWithPermanent =
        bySameStart(slots.startWithPermanentRules(), boardData, rack, startingWithPermanentSlots);
    const auto append = [&](const WordsTree& tree, const std::vector<SlotGroup>& groups) {
        for (const SlotGroup& group : groups)
            if (tree.mayFill(group, crossChecks)) tree.getWordsByRules(group, crossChecks, found);
    };
    // A letter held twice lists its words twice; the second walk would find what the first did.
    std::vector<std::pair<std::size_t, std::size_t>> wordsOfLetter(symbolsInBag.size());
    for (std::size_t i = 0; i < symbolsInBag.size(); ++i) {
        const std::size_t begin = found.size();
        // Looks only at the letters before i. In a rack A, B, A the third letter finds index 0 and
        // copies the range recorded there instead of walking the tree again.
        const auto first = std::find(symbolsInBag.begin(), symbolsInBag.begin() + i, symbolsInBag[i]);
        if (first != symbolsInBag.begin() + i) {
            // The repeated letter skips the walk but not the traces of refused slots.
            if (const WordsTree* tree = _wordsDictionary.getTreeByRootSymbol(symbolsInBag[i]))
                for (const SlotGroup& group : ordinary)
                    if (tree->mayRefuse(group)) tree->traceRefusedSlots(group);
            // Positions, not iterators, because found may reallocate while it grows. The range is
            // empty when the first walk found nothing or the letter has no tree.
            const auto [from, to] = wordsOfLetter[first - symbolsInBag.begin()];
            for (std::size_t w = from; w < to; ++w) found.push_back(found[w]);
        } else if (const WordsTree* tree = _wordsDictionary.getTreeByRootSymbol(symbolsInBag[i])) {
            append(*tree, ordinary);
        }
        wordsOfLetter[i] = {begin, found.size()};
    }
    // These letters are distinct, so no tree walks the same groups twice here.
    for (const std::string& letter : slots.permanentSymbolsRulesStartWith())
        if (const WordsTree* tree = _wordsDictionary.getTreeByRootSymbol(letter)) append(*tree, startingWithPermanent);
    return found;
}

}  // namespace game::gameplay::intellect
