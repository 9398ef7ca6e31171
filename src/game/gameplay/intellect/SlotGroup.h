#pragma once

#include "game/gameplay/intellect/WordMaskRule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game::gameplay::intellect {

// Slots that begin in the same cell and run the same way, so they share their cells and one
// walk of a tree serves them all. What the walk needs of them is worked out once per search,
// not once per tree.
class SlotGroup {
public:
    static constexpr int MAX_SLOT = 16;  // longer than any board line; also the most rack letters tracked

    // The rack as a walk reads it; every slot of a search has the same one.
    struct Rack {
        explicit Rack(const std::vector<std::string>& symbols);

        std::array<char, MAX_SLOT> letters{};              // '\0' for a text that is no single letter
        std::array<std::uint32_t, MAX_SLOT> sameBefore{};  // bit j: rack letter j < i is the same as i
        int size = 0;
    };

    // What one walk over some slots of a group reads at each position of the longest of them.
    struct Shape {
        Shape(std::span<const WordMaskRule* const> slots, const Rack& rack);

        int length = 0;
        std::array<const std::string*, MAX_SLOT> fixed{};  // the board letter at each position, or null
        std::array<int, MAX_SLOT + 1> endsHere{};          // slots of each length
        std::array<int, MAX_SLOT + 1> nextEnd{};           // the shortest slot length from here on
        const Rack& rack;
    };

    // slots: kept elsewhere, as is the rack of them all; both must outlive the group.
    SlotGroup(std::span<const WordMaskRule* const> slots, const Rack& rack);

    std::span<const WordMaskRule* const> slots() const { return _slots; }
    const WordMaskRule& first() const { return *_slots.front(); }
    const Rack& rack() const { return *_rack; }
    // The index of the last board letter in any of the slots, -1 when none has one.
    int maxLastFixed() const { return _maxLastFixed; }
    // Every slot is well formed and small enough to walk, so only a tree's depth can drop one.
    bool plain() const { return _plain; }
    // The board letter every slot of the group starts on; '\0' when they start on an empty cell
    // or on a text that is no single letter (which no tree's root matches).
    char firstFixedLetter() const { return _firstFixedLetter; }
    bool startsOnBoardLetter() const { return _startsOnBoardLetter; }
    // Worked out at the first walk: most groups are refused at their first cell by every tree.
    const Shape& shape() const
    {
        if (!_shape) _shape.emplace(_slots, *_rack);
        return *_shape;
    }

private:
    std::span<const WordMaskRule* const> _slots;
    const Rack* _rack;
    int _maxLastFixed = -1;
    bool _plain = true;
    bool _startsOnBoardLetter = false;
    char _firstFixedLetter = '\0';
    mutable std::optional<Shape> _shape;
};

}  // namespace game::gameplay::intellect
