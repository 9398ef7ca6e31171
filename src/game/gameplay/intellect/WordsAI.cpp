#include "game/gameplay/intellect/WordsAI.h"

#include "game/gameplay/intellect/WordsTree.h"

namespace game::gameplay::intellect {

WordsAI::WordsAI(const IWordsDictionary& wordsDictionary, const setting::config::FundConfig& /*bagConfig*/,
                 const IBoardUtility& wordsOnBoardValidator)
    : _wordsDictionary(wordsDictionary), _wordsOnBoardValidator(wordsOnBoardValidator)
{}

std::vector<std::vector<const WordMaskRule*>> WordsAI::bySameStart(const std::vector<const WordMaskRule*>& rules,
                                                                   const board::BoardData& boardData)
{
    std::vector<std::vector<const WordMaskRule*>> groups;
    std::vector<int> groupOf(static_cast<std::size_t>(boardData.rows() * boardData.columns() * 2), -1);
    for (const WordMaskRule* rule : rules) {
        int& group = groupOf[(rule->row() * boardData.columns() + rule->column()) * 2 + (rule->isHorizontal() ? 1 : 0)];
        if (group < 0) {
            group = static_cast<int>(groups.size());
            groups.emplace_back();
        }
        groups[group].push_back(rule);
    }
    return groups;
}

std::vector<Word> WordsAI::search(const board::BoardData& boardData, const std::vector<std::string>* symbolsInBag,
                                  int length) const
{
    std::vector<Word> words;
    if (!symbolsInBag) return words;
    const WordMaskRuleSearchResult slots = _searcher.search(boardData, symbolsInBag, length);
    CrossCheckMemo crossChecks(_wordsOnBoardValidator);
    const auto ordinary = bySameStart(slots.ordinaryRules(), boardData);
    const auto startingWithPermanent = bySameStart(slots.startWithPermanentRules(), boardData);
    const auto append = [&](const WordsTree& tree, const std::vector<std::vector<const WordMaskRule*>>& groups) {
        for (const auto& group : groups) tree.getWordsByRules(group, crossChecks, words);
    };
    for (const std::string& letter : *symbolsInBag)
        if (const WordsTree* tree = _wordsDictionary.getTreeByRootSymbol(letter)) append(*tree, ordinary);
    for (const std::string& letter : slots.permanentSymbolsRulesStartWith())
        if (const WordsTree* tree = _wordsDictionary.getTreeByRootSymbol(letter)) append(*tree, startingWithPermanent);
    return words;
}

}  // namespace game::gameplay::intellect
