/*
 * Prepares what a tree walk needs to serve several slots with the same start and direction at
 * once. Rack turns the letters into characters with duplicate masks, Shape lays out the longest
 * slot with the places where shorter ones end, and SlotGroup sums up limits for refusing a tree
 * early. Shape is built on demand from the group's slots and rack. A group needs at least one
 * slot, since the first is read unchecked.
 */
#include "game/gameplay/intellect/SlotGroup.h"

#include <algorithm>

namespace game::gameplay::intellect {

SlotGroup::Rack::Rack(const std::vector<std::string>& symbols)
{
    // For the rack a, b, a the third letter gets the mask 0b001, which marks it as a repeat of
    // letter 0.
    for (const std::string& letter : symbols) {
        if (size == MAX_SLOT) break;
        letters[size] = letter.size() == 1 ? letter[0] : '\0';  // a longer text never matches a node
        for (int j = 0; j < size; ++j)
            if (letters[j] == letters[size]) sameBefore[size] |= 1u << j;
        ++size;
    }
}

SlotGroup::Shape::Shape(std::span<const WordMaskRule* const> slots, const Rack& rack) : rack(rack)
{
    // The slots share their first cell and direction, so the longest one covers the cells of the
    // others and its board letters serve them all.
    const WordMaskRule* longest = slots.front();
    for (const WordMaskRule* slot : slots)
        if (slot->length() > longest->length()) longest = slot;
    length = std::clamp(longest->length(), 0, MAX_SLOT);
    for (const WordSymbol& symbol : longest->permanent())
        if (symbol.index >= 0 && symbol.index < MAX_SLOT) fixed[symbol.index] = &symbol.value;
    for (const WordMaskRule* slot : slots)
        if (slot->length() >= 0 && slot->length() <= MAX_SLOT) ++endsHere[slot->length()];
    // Going backwards carries the nearest end down: slots of 3 and 5 letters give nextEnd 3 at
    // positions 0 to 3, and 5 at positions 4 and 5.
    for (int p = length, next = length; p >= 0; --p) {
        if (endsHere[p]) next = p;
        nextEnd[p] = next;
    }
}

SlotGroup::SlotGroup(std::span<const WordMaskRule* const> slots, const Rack& rack) : _slots(slots), _rack(&rack)
{
    for (const WordMaskRule* slot : _slots) {
        const int last = slot->permanent().empty() ? -1 : slot->permanent().back().index;
        _maxLastFixed = std::max(_maxLastFixed, last);
        // An empty slot, one with a board letter past its end, or one too big for the fixed arrays
        // makes the whole group not plain.
        if (slot->length() <= 0 || last > slot->length() - 1 || slot->length() > MAX_SLOT ||
            slot->unpermanent().size() > MAX_SLOT)
            _plain = false;
    }
    if (_slots.size() > MAX_SLOT) _plain = false;
    const WordMaskRule& first = *_slots.front();
    // The first slot can speak for the group because they all begin in the same cell.
    _startsOnBoardLetter = first.isStartedFromPermanent();
    if (_startsOnBoardLetter && first.permanent().front().value.size() == 1)
        _firstFixedLetter = first.permanent().front().value[0];
}

}  // namespace game::gameplay::intellect
