#pragma once

#include "game/gameplay/intellect/Word.h"

#include <optional>
#include <string>

namespace game::gameplay::intellect {

// The check of one letter in one cell: the runs through it that are words, and those that are not.
class SymbolValidationResult {
public:
    SymbolValidationResult(std::string symbol, int row, int column, bool forcePositive = false)
        : _symbol(std::move(symbol)), _row(row), _column(column), _forcePositive(forcePositive)
    {}

    const std::string& symbol() const { return _symbol; }
    int row() const { return _row; }
    int column() const { return _column; }
    bool forcePositive() const { return _forcePositive; }
    bool positive() const
    {
        return _forcePositive ||
               (!incorrectHorizontalWord && !incorrectVerticalWord && (correctHorizontalWord || correctVerticalWord));
    }

    std::optional<Word> correctHorizontalWord;
    std::optional<Word> correctVerticalWord;
    std::optional<Word> incorrectHorizontalWord;
    std::optional<Word> incorrectVerticalWord;

private:
    std::string _symbol;
    int _row;
    int _column;
    bool _forcePositive;
};

}  // namespace game::gameplay::intellect
