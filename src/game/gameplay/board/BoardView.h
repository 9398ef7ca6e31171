#pragma once

#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "game/gameplay/board/IBoardView.h"
#include "platform/base/Point.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace core::ui::components::textfield {
class VelTextField;
}  // namespace core::ui::components::textfield
namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace game::gameplay::board {

namespace cell {
class CellView;
}  // namespace cell
class TileView;

// The 13 by 13 board on screen. It holds no game state: the board model tells it what to show.
// The cells are its only children when it is built, so its bounds are the grid square. It listens
// only to this turn's tiles of the player: a press lifts the tile (the rack view carries it from
// then on) and a second press on the same cell within TAP_TIME sends it home.
class BoardView : public platform::display::Sprite, public IBoardView {
public:
    using TextureManagerPtr = std::shared_ptr<core::assets::textureManager::ITextureManager>;
    using SoundManagerPtr = std::shared_ptr<core::sounds::soundManager::ISoundManager>;
    using BusPtr = std::shared_ptr<core::eventbus::IVelEventBus>;
    using VelTextField = core::ui::components::textfield::VelTextField;

    static constexpr int TAP_TIME = 360;  // ms

    // Tile sizes in pixels (50 times the scale factor).
    BoardView(TextureManagerPtr tm, SoundManagerPtr sm, BusPtr bus, int tileWidth, int tileHeight, double scaleFactor);
    ~BoardView() override;

    // Null outside the grid or before initialize.
    cell::CellView* cellAt(int row, int column) const;
    // Null before the first flight.
    VelTextField* scoreText() const { return _tfScore.get(); }

    void initialize(const BoardData& data) override;
    void updateSymbolAt(int row, int column, bool animated = false) override;
    void freezeSymbolAt(int row, int column, const std::string& color) override;
    void removeSymbolAt(int row, int column) override;
    void highlightSymbolAt(int row, int column, const std::string& toColor, double delay = 0) override;
    void setColorToTileAt(int row, int column, const std::string& color) override;
    void reset() override;
    void showScoreAnimationAt(int row, int column, int score, bool asOpponent) override;
    void applyUserScorePlan(const UserScorePlan* userScoredCells) override;
    void resetUserScorePlan() override;
    std::shared_ptr<platform::display::DisplayObject> display() override { return shared_from_this(); }

private:
    struct PressRecord {
        int row = -1;
        int column = -1;
        int64_t time = 0;
    };

    void drawTiles();
    // The cell holding a tile, or null with an "Error :: " trace: a stale step of a game that
    // was reset asks for cells that are empty now.
    cell::CellView* cellWithTile(int row, int column, const char* operation) const;
    cell::CellView* cellOf(const TileView* tile) const;
    void listenTo(TileView& tile, bool listen);
    void handleTouchEvent(platform::display::TouchEvent& event);
    void onCompletFlyAnimation(cell::CellView& cell);
    void onCompleteScoreAnimation(bool asOpponent);

    TextureManagerPtr _tm;
    SoundManagerPtr _sm;
    BusPtr _bus;
    double _scaleFactor;
    int _tileWidth;
    int _tileHeight;
    const BoardData* _data = nullptr;
    std::vector<std::vector<std::shared_ptr<cell::CellView>>> _cells;
    std::shared_ptr<VelTextField> _tfScore;
    platform::base::Point _userScoreBoardPosition;
    platform::base::Point _opponentScoreBoardPosition;
    platform::base::Point _opponentGloabalPosition;
    std::optional<PressRecord> _prevTouchParams;
    std::vector<cell::CellView*> _prevScoredCells;
};

}  // namespace game::gameplay::board
