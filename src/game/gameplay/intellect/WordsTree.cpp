#include "game/gameplay/intellect/WordsTree.h"

#include "platform/base/Trace.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace game::gameplay::intellect {

namespace {

constexpr int MAX_SLOT = 32;  // longer than any board line; also the most rack letters tracked

}  // namespace

// One depth-first walk of the tree over slots that share their first cell. A word that ends
// where a slot ends is that slot's word. What a branch uses (rack letters, cross words) is taken
// back when it returns, so sibling branches never see it.
class WordsTree::Scan {
public:
    Scan(std::span<const WordMaskRule* const> slots, CrossCheckMemo& crossChecks, std::vector<Word>& found)
        : _first(*slots.front()), _slots(slots), _crossChecks(crossChecks), _found(found)
    {
        const WordMaskRule* longest = slots.front();
        for (const WordMaskRule* slot : slots)
            if (slot->length() > longest->length()) longest = slot;
        _length = longest->length();
        std::fill_n(_fixed.begin(), _length, nullptr);
        std::fill_n(_endsHere.begin(), _length + 1, 0);
        for (const WordSymbol& symbol : longest->permanent()) _fixed[symbol.index] = &symbol.value;
        for (const WordMaskRule* slot : slots) ++_endsHere[slot->length()];
        for (int p = _length, next = _length; p >= 0; --p) {
            if (_endsHere[p]) next = p;
            _nextEnd[p] = next;
        }
        for (const std::string& letter : _first.unpermanent())
            _rack[_rackSize++] = letter.size() == 1 ? letter[0] : '\0';  // a longer text never matches a node
    }

    // The check across the slots at position p.
    bool passes(int p, char letter, const Word*& crossWord)
    {
        const int row = _first.isHorizontal() ? _first.row() : _first.row() + p;
        const int column = _first.isHorizontal() ? _first.column() + p : _first.column();
        return _crossChecks.passes(row, column, letter, !_first.isHorizontal(), crossWord);
    }

    void start(const WordsTreeNode& root, const Word* firstCrossWord)
    {
        if (firstCrossWord) _crossWords[_crossWordCount++] = firstCrossWord;
        if (!_fixed[0]) useFirstCopy(root.value());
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
        if (_endsHere[p] && node.canBeFinalNodeInWord()) addWords(p);
        // no word below this node is long enough to reach the next slot's end
        if (p == _length || p + node.height() < _nextEnd[p]) return;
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
            if ((_used & (1u << i)) || triedBefore(i)) continue;
            const WordsTreeNode* child = node.getChildByValue(letter);
            if (!child || !passes(p, letter, crossWord)) continue;
            if (crossWord) _crossWords[_crossWordCount++] = crossWord;
            _used |= 1u << i;
            _word[p] = letter;
            walk(*child, p + 1);
            _used &= ~(1u << i);
            if (crossWord) --_crossWordCount;
        }
    }

    // A free copy of the same letter earlier in the rack has already been tried at this cell.
    bool triedBefore(int i) const
    {
        for (int j = 0; j < i; ++j)
            if (!(_used & (1u << j)) && _rack[j] == _rack[i]) return true;
        return false;
    }

    // The word of every slot of this length (a slot made twice gives its words twice).
    void addWords(int length)
    {
        const std::string value(_word.data(), length);
        const int cost =
            _crossChecks.validator().getWordCost(value, _first.row(), _first.column(), _first.isHorizontal());
        for (const WordMaskRule* slot : _slots) {
            if (slot->length() != length) continue;
            std::vector<Word> crossWords;
            crossWords.reserve(_crossWordCount);
            for (int i = 0; i < _crossWordCount; ++i) crossWords.push_back(*_crossWords[i]);
            _found.emplace_back(value, slot->row(), slot->column(), slot->isHorizontal(), slot->permanent(), cost,
                                std::move(crossWords));
        }
    }

    const WordMaskRule& _first;
    std::span<const WordMaskRule* const> _slots;
    CrossCheckMemo& _crossChecks;
    std::vector<Word>& _found;
    int _length = 0;
    std::array<const std::string*, MAX_SLOT> _fixed;
    std::array<int, MAX_SLOT + 1> _endsHere;  // slots of each length
    std::array<int, MAX_SLOT + 1> _nextEnd;   // the shortest slot length from here on
    std::array<char, MAX_SLOT> _rack;
    int _rackSize = 0;
    std::uint32_t _used = 0;
    std::array<char, MAX_SLOT> _word;               // filled up to the position walked
    std::array<const Word*, MAX_SLOT> _crossWords;  // the first _crossWordCount are set
    int _crossWordCount = 0;
};

void WordsTree::decompose(std::string_view word)
{
    WordsTreeNode* node = &_root;
    const std::size_t last = word.size() - 1;
    _root.noteLettersBelow(static_cast<int>(last));
    for (std::size_t i = 1; i < word.size(); ++i) {
        node = &node->addChildNode(word[i], i == last);
        node->noteLettersBelow(static_cast<int>(last - i));
    }
    if (static_cast<int>(word.size()) > _depth) _depth = static_cast<int>(word.size());
}

std::vector<Word> WordsTree::getWordsByRule(const WordMaskRule& rule, const IBoardUtility& wordsOnBoardValidator) const
{
    CrossCheckMemo crossChecks(wordsOnBoardValidator);
    std::vector<Word> found;
    const WordMaskRule* const one[] = {&rule};
    getWordsByRules(one, crossChecks, found);
    return found;
}

void WordsTree::getWordsByRules(std::span<const WordMaskRule* const> sameStart, CrossCheckMemo& crossChecks,
                                std::vector<Word>& found) const
{
    const char root = _root.value();
    std::array<const WordMaskRule*, MAX_SLOT> kept;
    std::size_t count = 0;
    for (const WordMaskRule* rule : sameStart) {
        if (rule->length() <= 0) {
            platform::base::trace("Warning :: rule's mask length == 0");
            continue;
        }
        const int last = rule->permanent().empty() ? -1 : rule->permanent().back().index;
        if (last > _depth) {
            platform::base::trace("Warning :: mask in rule longer than tree");
            continue;
        }
        if (last > rule->length() - 1) {
            platform::base::trace("Warning :: mask in rule less than last permanent symbol index");
            continue;
        }
        if (rule->length() > MAX_SLOT || rule->unpermanent().size() > MAX_SLOT || count == kept.size()) continue;
        if (rule->isStartedFromPermanent() && rule->permanent().front().value != std::string_view(&root, 1)) continue;
        kept[count++] = rule;
    }
    if (count == 0) return;
    const std::span<const WordMaskRule* const> slots(kept.data(), count);

    Scan scan(slots, crossChecks, found);
    const Word* firstCrossWord = nullptr;
    if (!scan.passes(0, root, firstCrossWord)) return;
    // on a board letter the check only tests the run already across it
    scan.start(_root, slots.front()->isStartedFromPermanent() ? nullptr : firstCrossWord);
}

}  // namespace game::gameplay::intellect
