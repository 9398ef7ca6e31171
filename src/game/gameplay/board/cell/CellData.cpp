/*
 * Sets up a cell, keeping a multiplier only when its scheme entry has a type and a value above
 * zero.
 */
#include "game/gameplay/board/cell/CellData.h"

namespace game::gameplay::board::cell {

CellData::CellData(const setting::config::MultiplierSchemeEntry* entry, std::string owner, std::string symbol)
    : _symbol(std::move(symbol)), _owner(std::move(owner))
{
    if (entry && !entry->type.empty() && entry->value > 0) _multiplier.emplace(*entry);
}

}  // namespace game::gameplay::board::cell
