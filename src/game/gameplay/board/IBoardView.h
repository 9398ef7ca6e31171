#pragma once

#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/board/UserScoredCell.h"

#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace game::gameplay::board {

// What the board model asks of the board view. The view is also a display object: the model
// converts stage points through it and hears its internal press and tap events on it.
class IBoardView {
public:
    virtual ~IBoardView() = default;

    // Draws every cell and any restored letter, coloured by its owner mark.
    virtual void initialize(const BoardData& data) = 0;
    // A new tile for the cell's letter; animated tiles fly in from the opponent's score board.
    virtual void updateSymbolAt(int row, int column, bool animated = false) = 0;
    // The tile takes the colour and can no longer be touched.
    virtual void freezeSymbolAt(int row, int column, const std::string& color) = 0;
    virtual void removeSymbolAt(int row, int column) = 0;
    // Plays at once whatever the delay.
    virtual void highlightSymbolAt(int row, int column, const std::string& toColor, double delay = 0) = 0;
    virtual void setColorToTileAt(int row, int column, const std::string& color) = 0;
    virtual void reset() = 0;
    // The flying score; "uiEventScoreFlyComplete" on the engine topic when it arrives.
    virtual void showScoreAnimationAt(int row, int column, int score, bool asOpponent) = 0;
    // Null does nothing.
    virtual void applyUserScorePlan(const UserScorePlan* userScoredCells) = 0;
    virtual void resetUserScorePlan() = 0;

    // The view as a display object of the scene graph.
    virtual std::shared_ptr<platform::display::DisplayObject> display() = 0;
};

}  // namespace game::gameplay::board
