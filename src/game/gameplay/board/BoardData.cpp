/*
 * Builds the grid cell by cell from the multiplier scheme and the saved JSON that
 * Board::serializeToJSON writes. Either source may be smaller than the grid, and a saved cell that
 * is absent or malformed becomes an empty one that keeps its multiplier entry.
 */
#include "game/gameplay/board/BoardData.h"

namespace game::gameplay::board {

namespace {

using setting::config::MultiplierScheme;
using setting::config::MultiplierSchemeEntry;

const MultiplierSchemeEntry* entryAt(const MultiplierScheme& scheme, int row, int column)
{
    // A null answer means no multiplier entry; a missing scheme is stored as an empty one, so it
    // gives null for each cell.
    if (row >= static_cast<int>(scheme.size()) || column >= static_cast<int>(scheme[row].size())) return nullptr;
    return &scheme[row][column];
}

cell::CellData restoredCell(const MultiplierSchemeEntry* entry, const nlohmann::json& stored, int row, int column)
{
    if (!stored.is_array() || row >= static_cast<int>(stored.size())) return cell::CellData(entry);
    const auto& storedRow = stored[row];
    // Saved rows end at their last letter, so a short row is normal and its remaining cells are
    // empty.
    if (!storedRow.is_array() || column >= static_cast<int>(storedRow.size())) return cell::CellData(entry);
    const auto& storedCell = storedRow[column];
    if (!storedCell.is_object()) return cell::CellData(entry);
    const auto value = storedCell.find("value");
    if (value == storedCell.end() || !value->is_string() || value->get_ref<const std::string&>().empty())
        return cell::CellData(entry);
    std::string owner = cell::CellOwnerType::NONE;
    // An unknown owner is dropped, but the letter is still restored.
    if (const auto mark = storedCell.find("owner");
        mark != storedCell.end() && mark->is_string() && cell::CellOwnerType::exist(mark->get<std::string>()))
        owner = mark->get<std::string>();
    return cell::CellData(entry, owner, value->get<std::string>());
}

}  // namespace

BoardData::BoardData(int rows, int columns, const MultiplierScheme* multipliers, const nlohmann::json& storedData)
    : _rows(rows), _columns(columns), _multipliersScheme(multipliers ? *multipliers : MultiplierScheme{})
{
    _tiles.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        auto& cells = _tiles.emplace_back();
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            cells.push_back(restoredCell(entryAt(_multipliersScheme, row, column), storedData, row, column));
    }
}

void BoardData::reset()
{
    // The grid keeps its size and its multiplier scheme.
    for (auto& cells : _tiles)
        for (auto& cell : cells) cell.clearSymbol();
}

}  // namespace game::gameplay::board
