#pragma once

#include "game/gameplay/bag/SymbolView.h"
#include "setting/config/MultiplierConfig.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class MovieClip;
}  // namespace platform::display
namespace platform::events {
class Event;
}  // namespace platform::events

namespace game::gameplay::board {

// A letter tile lying on the board: three quarters of its rack size, coloured by its owner, with
// a blink when its word scores and a points label that shows the board score (the preview, or
// the base points with the cell's letter multiplier). Once highlighted or frozen it never takes
// a touch again.
class TileView : public bag::SymbolView {
public:
    TileView(TextureManagerPtr tm, const std::string& symbol, double scaleFactor);
    ~TileView() override;

    // What the label last showed as a board score; 0 after resetCostToBase.
    int boardScore() const { return _boardScore; }
    bool blinking() const { return _blinkAnimation != nullptr; }

    // Full rack size, for the player's finger.
    void dressUpAsDraggableSymbol();
    void freeze(const std::string& color);
    // The delay has no effect: every highlight of a move starts at once.
    void highlight(const std::string& toColor, double delay = 0);
    void destroy() override;
    void reset() override;
    // multiplierType "red" or "blue" pulses the label when the score rose; "" for a plain cell.
    void drawBoardCost(int score, const std::string& multiplierType);
    // The letter's own points in the plain font; the controller calls it on a tile lifted off the board.
    virtual void resetCostToBase();
    void resetCostToBaseBoardCost(const std::optional<setting::config::MultiplierConfig>& multiplier);

private:
    void onBlinkComplete(platform::events::Event& event);
    void removeBlink();
    // Stops a pulse under way and puts the label back where it rests.
    void settleCostLabel();
    void pulseCostLabel();

    std::shared_ptr<platform::display::MovieClip> _blinkAnimation;
    int _boardScore = 0;
    double _costLabelX = 0;
    double _costLabelY = 0;
};

}  // namespace game::gameplay::board
