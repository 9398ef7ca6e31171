#pragma once

#include "game/gameplay/board/cell/CellOwnerType.h"
#include "setting/config/MultiplierConfig.h"

#include <optional>
#include <string>

namespace game::gameplay::board::cell {

// One square of the board: its multiplier, its letter ("" when empty) and an owner mark.
class CellData {
public:
    // entry: the cell's object of the multiplier scheme, or null when the scheme has none.
    explicit CellData(const setting::config::MultiplierSchemeEntry* entry, std::string owner = CellOwnerType::NONE,
                      std::string symbol = {});

    const std::optional<setting::config::MultiplierConfig>& multiplier() const { return _multiplier; }
    const std::string& symbol() const { return _symbol; }
    bool hasSymbol() const { return !_symbol.empty(); }
    const std::string& owner() const { return _owner; }

    void setSymbol(std::string symbol) { _symbol = std::move(symbol); }
    void clearSymbol() { _symbol.clear(); }
    void removeOwner() { _owner = CellOwnerType::NONE; }

private:
    std::optional<setting::config::MultiplierConfig> _multiplier;
    std::string _symbol;
    std::string _owner;
};

}  // namespace game::gameplay::board::cell
