#pragma once

#include "game/gameplay/intellect/IBoardUtility.h"

#include <array>
#include <cstdint>
#include <vector>

namespace game::gameplay::intellect {

// The cross checks of one move search. The board does not change while the opponent searches,
// and the scan asks about the same cell and letter again and again across slots, branches and
// trees: each cell's run across is read once, each letter in it is looked up once, and every
// later check is a bit test.
class CrossCheckTable {
public:
    explicit CrossCheckTable(const IBoardUtility& validator);

    // Whether the letter may stand in the cell as far as the run across it goes (isHorizontal:
    // the direction of that run). makesWord tells whether it makes a word there, of price cost.
    bool passes(int row, int column, char letter, bool isHorizontal, bool& makesWord, int& cost)
    {
        makesWord = false;
        cost = 0;
        if (letter < 'a' || letter > 'z' || row < 0 || row >= SIDE || column < 0 || column >= SIDE)
            return askSlowly(row, column, letter, isHorizontal, makesWord, cost);
        std::int16_t& index = _entryOf[(row * SIDE + column) * 2 + (isHorizontal ? 1 : 0)];
        if (index < 0) index = read(row, column, isHorizontal);
        Entry& entry = _entries[static_cast<std::size_t>(index)];
        if (entry.run.alone) return true;
        if (!entry.run.simple) return askSlowly(row, column, letter, isHorizontal, makesWord, cost);
        const std::uint32_t bit = 1u << (letter - 'a');
        if (!(entry.known & bit)) lookUp(entry, letter);
        if (!(entry.allowed & bit)) return false;
        makesWord = true;
        cost = entry.cost[letter - 'a'];
        return true;
    }
    const IBoardUtility& validator() const { return _validator; }

private:
    static constexpr int SIDE = 13;
    static constexpr std::size_t ENTRIES_RESERVE = 128;  // the cells a search usually reaches

    struct Entry {
        explicit Entry(const CrossRun& run) : run(run) {}

        CrossRun run;
        std::uint32_t known = 0;    // the letters looked up (bit i stands for 'a' + i)
        std::uint32_t allowed = 0;  // those that make a word across
        std::array<int, 26> cost;   // set for the allowed letters only
    };

    std::int16_t read(int row, int column, bool isHorizontal);
    void lookUp(Entry& entry, char letter);
    bool askSlowly(int row, int column, char letter, bool isHorizontal, bool& makesWord, int& cost) const;

    const IBoardUtility& _validator;
    std::array<std::int16_t, SIDE * SIDE * 2> _entryOf;  // by cell and direction: the entry, -1 before it is read
    std::vector<Entry> _entries;                         // only the cells a walk reaches
};

}  // namespace game::gameplay::intellect
