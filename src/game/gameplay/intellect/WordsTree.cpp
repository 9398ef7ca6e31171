#include "game/gameplay/intellect/WordsTree.h"

#include "platform/base/Trace.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace game::gameplay::intellect {

namespace {

// Written as they stand: a turn traces dozens, and formatting each would cost more than a walk.
const std::string EMPTY_SLOT = "Warning :: rule's mask length == 0";
const std::string LONGER_THAN_TREE = "Warning :: mask in rule longer than tree";
const std::string PAST_ITS_LETTERS = "Warning :: mask in rule less than last permanent symbol index";

}  // namespace

// One depth-first walk of the tree over slots that share their first cell. A word that ends
// where a slot ends is that slot's word. What a branch uses (rack letters, cross words) is taken
// back when it returns, so sibling branches never see it.
class WordsTree::Scan {
public:
    Scan(const SlotGroup::Shape& shape, std::span<const WordMaskRule* const> slots, CrossCheckTable& crossChecks,
         std::vector<FoundWord>& found)
        : _shape(shape), _first(*slots.front()), _slots(slots), _crossChecks(crossChecks), _found(found)
    {}

    // firstMakesWord: the root's letter makes a word across, of price firstCost.
    void start(const WordsTreeNode& root, bool firstMakesWord, int firstCost)
    {
        if (firstMakesWord) addCrossWord(0, firstCost);
        if (!_shape.fixed[0]) useFirstCopy(root.value());
        _word[0] = root.value();
        walk(root, 1);
    }

private:
    // The check across the slots at position p.
    bool passes(int p, char letter, bool& makesWord, int& cost)
    {
        const int row = _first.isHorizontal() ? _first.row() : _first.row() + p;
        const int column = _first.isHorizontal() ? _first.column() + p : _first.column();
        return _crossChecks.passes(row, column, letter, !_first.isHorizontal(), makesWord, cost);
    }

    void useFirstCopy(char letter)
    {
        for (int i = 0; i < _shape.rack.size; ++i)
            if (!(_used & (1u << i)) && _shape.rack.letters[i] == letter) {
                _used |= 1u << i;
                return;
            }
    }

    void addCrossWord(int p, int cost)
    {
        _crossWordsAt |= 1u << p;
        _crossCost += cost;
    }

    void removeCrossWord(int p, int cost)
    {
        _crossWordsAt &= ~(1u << p);
        _crossCost -= cost;
    }

    void walk(const WordsTreeNode& node, int p)
    {
        if (_shape.endsHere[p] && node.canBeFinalNodeInWord()) addWords(p);
        // no word below this node is long enough to reach the next slot's end
        if (p == _shape.length || p + node.height() < _shape.nextEnd[p]) return;
        bool makesWord = false;
        int cost = 0;
        if (const std::string* fixed = _shape.fixed[p]) {
            const WordsTreeNode* child = node.getChildByValue(*fixed);
            if (child && passes(p, (*fixed)[0], makesWord, cost)) {  // a fixed letter never adds a cross word
                _word[p] = (*fixed)[0];
                walk(*child, p + 1);
            }
            return;
        }
        for (int i = 0; i < _shape.rack.size; ++i) {
            // a free copy of the same letter earlier in the rack has already been tried here
            if ((_used & (1u << i)) || (_shape.rack.sameBefore[i] & ~_used)) continue;
            const char letter = _shape.rack.letters[i];
            const WordsTreeNode* child = node.getChildByValue(letter);
            if (!child || !passes(p, letter, makesWord, cost)) continue;
            if (makesWord) addCrossWord(p, cost);
            _used |= 1u << i;
            _word[p] = letter;
            walk(*child, p + 1);
            _used &= ~(1u << i);
            if (makesWord) removeCrossWord(p, cost);
        }
    }

    // The word of every slot of this length (a slot made twice gives its words twice).
    void addWords(int length)
    {
        const std::string_view value(_word.data(), static_cast<std::size_t>(length));
        const int cost =
            _crossChecks.validator().getWordCost(value, _first.row(), _first.column(), _first.isHorizontal()) +
            _crossCost;
        for (const WordMaskRule* slot : _slots)
            if (slot->length() == length) _found.emplace_back(*slot, value, cost, _crossWordsAt);
    }

    const SlotGroup::Shape& _shape;
    const WordMaskRule& _first;
    std::span<const WordMaskRule* const> _slots;
    CrossCheckTable& _crossChecks;
    std::vector<FoundWord>& _found;
    std::uint32_t _used = 0;                        // bit i: rack letter i is in the word
    std::array<char, SlotGroup::MAX_SLOT> _word{};  // filled up to the position walked
    std::uint32_t _crossWordsAt = 0;                // bit p: the letter at p makes a word across
    int _crossCost = 0;                             // the price of those words
};

WordsTree::WordsTree(char rootValue) : _root(rootValue, false, &_memory), _previousNodes{&_root} {}

void WordsTree::decompose(std::string_view word)
{
    if (word.empty()) return;
    const std::size_t last = word.size() - 1;
    // the first letter is the root's, whatever it says
    std::size_t shared = 1;
    while (shared < word.size() && shared < _previous.size() && word[shared] == _previous[shared]) ++shared;
    _previousNodes.resize(word.size());
    for (std::size_t i = 0; i < shared; ++i) _previousNodes[i]->noteLettersBelow(static_cast<int>(last - i));
    for (std::size_t i = shared; i < word.size(); ++i) {
        WordsTreeNode* node = &_previousNodes[i - 1]->addChildNode(word[i], i == last);
        node->noteLettersBelow(static_cast<int>(last - i));
        _previousNodes[i] = node;
    }
    _previous.assign(word);
    if (static_cast<int>(word.size()) > _depth) _depth = static_cast<int>(word.size());
}

std::vector<Word> WordsTree::getWordsByRule(const WordMaskRule& rule, const IBoardUtility& wordsOnBoardValidator) const
{
    CrossCheckTable crossChecks(wordsOnBoardValidator);
    std::vector<FoundWord> found;
    const WordMaskRule* const slots[] = {&rule};
    const SlotGroup::Rack rack(rule.unpermanent());
    getWordsByRules(SlotGroup(slots, rack), crossChecks, found);
    std::vector<Word> words;
    words.reserve(found.size());
    for (const FoundWord& word : found) words.push_back(word.toWord(wordsOnBoardValidator));
    return words;
}

std::span<const WordMaskRule* const>
WordsTree::keptSlots(const SlotGroup& group, std::array<const WordMaskRule*, SlotGroup::MAX_SLOT>& kept) const
{
    const char root = _root.value();
    // slots of a group share their first cell, so they all start on the same board letter or none
    if (!mayRefuse(group)) {
        if (group.startsOnBoardLetter() && group.firstFixedLetter() != root) return {};
        return group.slots();
    }
    std::size_t count = 0;
    for (const WordMaskRule* rule : group.slots()) {
        if (rule->length() <= 0) {
            platform::base::traceLine(EMPTY_SLOT);
            continue;
        }
        const int last = rule->permanent().empty() ? -1 : rule->permanent().back().index;
        if (last > _depth) {
            platform::base::traceLine(LONGER_THAN_TREE);
            continue;
        }
        if (last > rule->length() - 1) {
            platform::base::traceLine(PAST_ITS_LETTERS);
            continue;
        }
        if (rule->length() > SlotGroup::MAX_SLOT || rule->unpermanent().size() > SlotGroup::MAX_SLOT ||
            count == kept.size())
            continue;
        if (rule->isStartedFromPermanent() && rule->permanent().front().value != std::string_view(&root, 1)) continue;
        kept[count++] = rule;
    }
    return {kept.data(), count};
}

void WordsTree::traceRefusedSlots(const SlotGroup& group) const
{
    std::array<const WordMaskRule*, SlotGroup::MAX_SLOT> kept;
    keptSlots(group, kept);
}

void WordsTree::getWordsByRules(const SlotGroup& group, CrossCheckTable& crossChecks,
                                std::vector<FoundWord>& found) const
{
    std::array<const WordMaskRule*, SlotGroup::MAX_SLOT> kept;
    const std::span<const WordMaskRule* const> slots = keptSlots(group, kept);
    if (slots.empty()) return;

    const WordMaskRule& first = *slots.front();
    bool makesWord = false;
    int cost = 0;
    if (!crossChecks.passes(first.row(), first.column(), _root.value(), !first.isHorizontal(), makesWord, cost)) return;
    const bool all = slots.size() == group.slots().size();
    const std::optional<SlotGroup::Shape> ownShape =
        all ? std::nullopt : std::optional<SlotGroup::Shape>(std::in_place, slots, group.rack());
    Scan scan(all ? group.shape() : *ownShape, slots, crossChecks, found);
    // on a board letter the check only tests the run already across it
    scan.start(_root, makesWord && !first.isStartedFromPermanent(), cost);
}

}  // namespace game::gameplay::intellect
