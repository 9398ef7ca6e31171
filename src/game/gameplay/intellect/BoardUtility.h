#pragma once

#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/intellect/IBoardUtility.h"
#include "game/gameplay/intellect/IWordsDictionary.h"

#include <string_view>
#include <vector>

namespace game::gameplay::intellect {

class BoardUtility : public IBoardUtility {
public:
    BoardUtility(const board::BoardData& boardData, const IWordsDictionary& wordsDictionary);

    std::optional<SymbolValidationResult> checkPossibilityToCreateWordIfSymbolAt(int row, int column,
                                                                                 std::string_view symbol,
                                                                                 bool isHorizontal) const override;
    CrossRun crossRun(int row, int column, bool isHorizontal) const override;
    bool makesWordAcross(CrossRun& run, char letter, int& cost) const override;
    std::optional<BoardValidationResult>
    analizeBoardSymbolsAt(const std::vector<board::CellPosition>& positions) const override;
    int getWordCost(std::string_view word, int row, int column, bool isHorizontal) const override;
    std::optional<std::array<BoardRun, 2>> getHorizontalAndVerticalWordsFor(int row, int column) const override;

    // One letter of a priced run: its cell, its cell's factors and its share of the price (its
    // points x its letter factor x the run's word factor); the shares add up to the price.
    struct PricedLetter {
        int row = 0;
        int column = 0;
        int share = 0;
        int letterFactor = 1;
        int wordFactor = 1;
    };

    // The one scoring rule, for the price of a move's words and the board's live preview alike:
    // the run laid from (row, column) on the grid's multiplier scheme costs the sum of its
    // letters' points, each times its cell's "blue" factor, times the product of its cells' other
    // factors. Cells off the grid multiply nothing. letters, when given, gets each letter's share.
    static int priceRun(const board::BoardData& data, std::string_view run, int row, int column, bool isHorizontal,
                        std::vector<PricedLetter>* letters = nullptr);

private:
    bool occupied(int row, int column) const;
    BoardRun runThrough(int row, int column, bool isHorizontal) const;
    SymbolValidationResult checkTile(int row, int column) const;
    // The rows and columns this turn's tiles cover.
    struct Span {
        int firstRow, firstColumn, lastRow, lastColumn;
    };
    static Span spanOf(const std::vector<board::CellPosition>& positions);
    bool isConnected(const std::vector<board::CellPosition>& positions, const Span& span, bool isHorizontal) const;

    const board::BoardData& _boardData;
    const IWordsDictionary& _wordsDictionary;
};

}  // namespace game::gameplay::intellect
