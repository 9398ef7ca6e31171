#pragma once

#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/intellect/IBoardUtility.h"
#include "game/gameplay/intellect/IWordsDictionary.h"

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

private:
    // The factors a cell's scheme entry gives every word over it.
    struct CellFactors {
        int letter = 1;
        int word = 1;
    };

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
    std::vector<std::vector<CellFactors>> _factors;
};

}  // namespace game::gameplay::intellect
