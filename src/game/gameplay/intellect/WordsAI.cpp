#include "game/gameplay/intellect/WordsAI.h"

#include "game/gameplay/intellect/WordsTree.h"

namespace game::gameplay::intellect {

WordsAI::WordsAI(const IWordsDictionary& wordsDictionary, const setting::config::FundConfig& bagConfig,
                 const IBoardUtility& wordsOnBoardValidator)
    : _wordsDictionary(wordsDictionary), _bagConfig(bagConfig), _wordsOnBoardValidator(wordsOnBoardValidator)
{
}

std::vector<Word> WordsAI::search(const board::BoardData& boardData, const std::vector<std::string>* symbolsInBag,
                                  int length) const
{
    std::vector<Word> words;
    if (!symbolsInBag)
        return words;
    const WordMaskRuleSearchResult slots = _searcher.search(boardData, symbolsInBag, length);
    CrossCheckMemo crossChecks(_wordsOnBoardValidator);
    const auto append = [&](const WordsTree& tree, const std::vector<const WordMaskRule*>& rules) {
        for (const WordMaskRule* rule : rules)
            tree.getWordsByRule(*rule, crossChecks, words);
    };
    for (const std::string& letter : *symbolsInBag)
        if (const WordsTree* tree = _wordsDictionary.getTreeByRootSymbol(letter))
            append(*tree, slots.ordinaryRules());
    for (const std::string& letter : slots.permanentSymbolsRulesStartWith())
        if (const WordsTree* tree = _wordsDictionary.getTreeByRootSymbol(letter))
            append(*tree, slots.startWithPermanentRules());
    return words;
}

}  // namespace game::gameplay::intellect
