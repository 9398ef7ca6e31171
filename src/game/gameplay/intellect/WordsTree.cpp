#include "game/gameplay/intellect/WordsTree.h"

#include "platform/runtime/Trace.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace game::gameplay::intellect {

namespace {

constexpr int MAX_SLOT = 32;  // longer than any board line; also the most rack letters tracked

}  // namespace

// One depth-first walk of the tree over one slot. What a branch uses (rack letters, cross
// words) is taken back when it returns, so sibling branches never see it.
class WordsTree::Scan {
public:
    Scan(const WordMaskRule& rule, CrossCheckMemo& crossChecks, std::vector<Word>& found)
        : _rule(rule), _crossChecks(crossChecks), _found(found)
    {
        std::fill_n(_fixed.begin(), rule.length(), nullptr);
        for (const WordSymbol& symbol : rule.permanent())
            _fixed[symbol.index] = &symbol.value;
        for (const std::string& letter : rule.unpermanent())
            _rack[_rackSize++] = letter.size() == 1 ? letter[0] : '\0';  // a longer text never matches a node
    }

    // The check across the slot at position p.
    bool passes(int p, char letter, const Word*& crossWord)
    {
        const int row = _rule.isHorizontal() ? _rule.row() : _rule.row() + p;
        const int column = _rule.isHorizontal() ? _rule.column() + p : _rule.column();
        return _crossChecks.passes(row, column, letter, !_rule.isHorizontal(), crossWord);
    }

    void start(const WordsTreeNode& root, const Word* firstCrossWord)
    {
        if (firstCrossWord)
            _crossWords[_crossWordCount++] = firstCrossWord;
        if (!_fixed[0])
            useFirstCopy(root.value());
        _word[0] = root.value();
        walk(root, 1);
    }

private:
    void useFirstCopy(char letter)
    {
        for (int i = 0; i < _rackSize; ++i)
            if (!(_used & (1u << i)) && _rack[i] == letter) {
                _used |= 1u << i;
                return;
            }
    }

    void walk(const WordsTreeNode& node, int p)
    {
        if (p == _rule.length()) {
            if (node.canBeFinalNodeInWord())
                addWord();
            return;
        }
        const Word* crossWord = nullptr;
        if (const std::string* fixed = _fixed[p]) {
            const WordsTreeNode* child = node.getChildByValue(*fixed);
            if (child && passes(p, (*fixed)[0], crossWord)) {  // a fixed letter never adds a cross word
                _word[p] = (*fixed)[0];
                walk(*child, p + 1);
            }
            return;
        }
        for (int i = 0; i < _rackSize; ++i) {
            const char letter = _rack[i];
            if ((_used & (1u << i)) || triedBefore(i))
                continue;
            const WordsTreeNode* child = node.getChildByValue(letter);
            if (!child || !passes(p, letter, crossWord))
                continue;
            if (crossWord)
                _crossWords[_crossWordCount++] = crossWord;
            _used |= 1u << i;
            _word[p] = letter;
            walk(*child, p + 1);
            _used &= ~(1u << i);
            if (crossWord)
                --_crossWordCount;
        }
    }

    // A free copy of the same letter earlier in the rack has already been tried at this cell.
    bool triedBefore(int i) const
    {
        for (int j = 0; j < i; ++j)
            if (!(_used & (1u << j)) && _rack[j] == _rack[i])
                return true;
        return false;
    }

    void addWord()
    {
        const std::string value(_word.data(), _rule.length());
        std::vector<Word> crossWords;
        crossWords.reserve(_crossWordCount);
        for (int i = 0; i < _crossWordCount; ++i)
            crossWords.push_back(*_crossWords[i]);
        const int cost = _crossChecks.validator().getWordCost(value, _rule.row(), _rule.column(), _rule.isHorizontal());
        _found.emplace_back(value, _rule.row(), _rule.column(), _rule.isHorizontal(), _rule.permanent(), cost,
                            std::move(crossWords));
    }

    const WordMaskRule&                       _rule;
    CrossCheckMemo&                           _crossChecks;
    std::vector<Word>&                        _found;
    std::array<const std::string*, MAX_SLOT> _fixed;
    std::array<char, MAX_SLOT>                _rack;
    int                                       _rackSize = 0;
    std::uint32_t                             _used = 0;
    std::array<char, MAX_SLOT>                _word;  // filled up to the position walked
    std::array<const Word*, MAX_SLOT>         _crossWords;  // the first _crossWordCount are set
    int                                       _crossWordCount = 0;
};

void WordsTree::decompose(std::string_view word)
{
    WordsTreeNode* node = &_root;
    const std::size_t last = word.size() - 1;
    for (std::size_t i = 1; i < word.size(); ++i)
        node = &node->addChildNode(word[i], i == last);
    if (static_cast<int>(word.size()) > _depth)
        _depth = static_cast<int>(word.size());
}

std::vector<Word> WordsTree::getWordsByRule(const WordMaskRule& rule, const IBoardUtility& wordsOnBoardValidator) const
{
    CrossCheckMemo crossChecks(wordsOnBoardValidator);
    std::vector<Word> found;
    getWordsByRule(rule, crossChecks, found);
    return found;
}

void WordsTree::getWordsByRule(const WordMaskRule& rule, CrossCheckMemo& crossChecks, std::vector<Word>& found) const
{
    if (rule.length() <= 0) {
        platform::runtime::trace("Warning :: rule's mask length == 0");
        return;
    }
    const int last = rule.permanent().empty() ? -1 : rule.permanent().back().index;
    if (last > _depth) {
        platform::runtime::trace("Warning :: mask in rule longer than tree");
        return;
    }
    if (last > rule.length() - 1) {
        platform::runtime::trace("Warning :: mask in rule less than last permanent symbol index");
        return;
    }
    if (rule.length() > MAX_SLOT || rule.unpermanent().size() > MAX_SLOT)
        return;
    const char root = _root.value();
    if (rule.isStartedFromPermanent() && rule.permanent().front().value != std::string_view(&root, 1))
        return;

    Scan scan(rule, crossChecks, found);
    const Word* firstCrossWord = nullptr;
    if (!scan.passes(0, root, firstCrossWord))
        return;
    // on a board letter the check only tests the run already across it
    scan.start(_root, rule.isStartedFromPermanent() ? nullptr : firstCrossWord);
}

}  // namespace game::gameplay::intellect
