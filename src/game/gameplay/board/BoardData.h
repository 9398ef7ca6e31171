#pragma once

#include "game/gameplay/board/cell/CellData.h"
#include "setting/config/MultiplierSchemeEntry.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace game::gameplay::board {

// The plain grid: one cell per square, indexed tiles()[row][column]. The cells live as long as
// the grid; a new game empties them.
class BoardData {
public:
    // storedData: the saved game's "board" (rows of cell objects or nulls), or null for a new game.
    BoardData(int rows, int columns, const setting::config::MultiplierScheme* multipliers,
              const nlohmann::json& storedData = nullptr);

    int rows() const { return _rows; }
    int columns() const { return _columns; }
    const std::vector<std::vector<cell::CellData>>& tiles() const { return _tiles; }
    std::vector<std::vector<cell::CellData>>& tiles() { return _tiles; }
    const setting::config::MultiplierScheme& multipliersScheme() const { return _multipliersScheme; }

    bool contains(int row, int column) const { return row >= 0 && row < _rows && column >= 0 && column < _columns; }
    const cell::CellData& at(int row, int column) const { return _tiles[row][column]; }
    cell::CellData& at(int row, int column) { return _tiles[row][column]; }

    // Empties every cell; multipliers and owner marks stay.
    void reset();

private:
    int _rows;
    int _columns;
    setting::config::MultiplierScheme _multipliersScheme;
    std::vector<std::vector<cell::CellData>> _tiles;
};

}  // namespace game::gameplay::board
