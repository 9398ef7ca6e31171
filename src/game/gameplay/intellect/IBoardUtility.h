#pragma once

#include "game/gameplay/board/CellPosition.h"
#include "game/gameplay/intellect/BoardRun.h"
#include "game/gameplay/intellect/BoardValidationResult.h"
#include "game/gameplay/intellect/CrossRun.h"
#include "game/gameplay/intellect/SymbolValidationResult.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace game::gameplay::intellect {

// The rules of a move, worked out from the grid and the player's word list at each call.
class IBoardUtility {
public:
    virtual ~IBoardUtility() = default;

    // The opponent's cross check: the run across its word through the cell, with the letter in
    // it. None outside the board.
    virtual std::optional<SymbolValidationResult>
    checkPossibilityToCreateWordIfSymbolAt(int row, int column, std::string_view symbol, bool isHorizontal) const = 0;
    // The same check without building words, in two steps: the run across an empty or occupied
    // cell of the board, then whether a letter in its hole makes a player word, and its price.
    // A letter passes where the run is alone or it makes a word (when the run is simple).
    virtual CrossRun crossRun(int row, int column, bool isHorizontal) const = 0;
    virtual bool makesWordAcross(CrossRun& run, char letter, int& cost) const = 0;
    // The check of this turn's tiles, in the order they were put down; none without tiles.
    virtual std::optional<BoardValidationResult>
    analizeBoardSymbolsAt(const std::vector<board::CellPosition>& positions) const = 0;
    // The price of a word at a position, from the multipliers under it.
    virtual int getWordCost(std::string_view word, int row, int column, bool isHorizontal) const = 0;
    // The horizontal then the vertical run through an occupied cell; none for an empty cell.
    virtual std::optional<std::array<BoardRun, 2>> getHorizontalAndVerticalWordsFor(int row, int column) const = 0;
};

}  // namespace game::gameplay::intellect
