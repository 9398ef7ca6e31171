#pragma once

#include "game/gameplay/bag/SymbolView.h"
#include "game/gameplay/bag/SymbolsBagView.h"
#include "game/gameplay/board/Board.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "support/game/GameplayHands.h"
#include "support/game/GameplayWorld.h"

#include <memory>
#include <string>

namespace support::views {

// A finger on the real board and rack views: the world's views on a stage of their own, the
// board at (15, 127) and the rack at (20, 820) as on the game screen, played with touches of
// id 0. Before each action time passes until the rack's tiles have driven home. Now and then a
// placed tile is lifted and dropped on its cell again, or tapped home and placed once more.
class ViewsHands : public support::game::GameplayHands {
public:
    static constexpr int TILE = 50;
    static constexpr int LIFT_EVERY = 7;
    static constexpr int TAP_EVERY = 11;

    explicit ViewsHands(support::game::GameplayWorld& world)
        : _world(world),
          _board(world.controller->board().view()),
          _rack(std::dynamic_pointer_cast<::game::gameplay::bag::SymbolsBagView>(
              world.controller->bag().view()->display()))
    {
        _stage->addChild(_board);
        _board->setPosition(15, 127);
        _stage->addChild(_rack);
        _rack->setPosition(20, 820);
    }

    void place(const std::string& letter, int row, int column) override
    {
        letDrivesEnd();
        for (int slot = 0; slot < _rack->maxLength(); ++slot)
            if (auto* tile = _rack->tileAt(slot); tile && tile->symbol() == letter) {
                const auto from = centreOf(*tile);
                const auto to = _board->localToGlobal({(column + 0.5) * TILE, (row + 0.5) * TILE});
                drag(from, to);
                ++_placed;
                if (_placed % LIFT_EVERY == 0) drag(to, to);
                if (_placed % TAP_EVERY == 0) {
                    drag(to, to);
                    drag(to, to);  // the second press within the tap time sends it home
                    place(letter, row, column);
                }
                return;
            }
        ADD_FAILURE() << "no " << letter << " in the rack";
    }
    bool select(int slot) override
    {
        letDrivesEnd();
        auto* tile = _rack->tileAt(slot);
        if (!tile) return false;
        tap(*tile);
        return true;
    }
    void giveBlanks(const std::string& letter) override
    {
        letDrivesEnd();
        for (int slot = 0; slot < _rack->maxLength(); ++slot)
            if (auto* tile = _rack->tileAt(slot); tile && tile->blank()) {
                tap(*tile);
                _rack->setValueToTileWithId(letter, tile->id());
            }
        _rack->stopSelectingBlank();
        _rack->submitValuesForBlankTiles();
    }

private:
    static platform::base::Point centreOf(const ::game::gameplay::bag::SymbolView& tile)
    {
        return tile.localToGlobal({tile.faceWidth() / 2, tile.faceHeight() / 2});
    }
    void drag(const platform::base::Point& from, const platform::base::Point& to)
    {
        _touches.process(0, platform::display::TouchPhase::Began, from.x, from.y);
        _touches.process(0, platform::display::TouchPhase::Moved, to.x, to.y);
        _touches.process(0, platform::display::TouchPhase::Ended, to.x, to.y);
    }
    void tap(const ::game::gameplay::bag::SymbolView& tile)
    {
        const auto at = centreOf(tile);
        _touches.process(0, platform::display::TouchPhase::Began, at.x, at.y);
        _touches.process(0, platform::display::TouchPhase::Ended, at.x, at.y);
    }
    void letDrivesEnd() { _world.advance(300); }

    support::game::GameplayWorld& _world;
    std::shared_ptr<platform::display::Stage> _stage = std::make_shared<platform::display::Stage>(682, 1024);
    platform::display::TouchProcessor _touches{*_stage};
    std::shared_ptr<platform::display::DisplayObject> _board;
    std::shared_ptr<::game::gameplay::bag::SymbolsBagView> _rack;
    int _placed = 0;
};

}  // namespace support::views
