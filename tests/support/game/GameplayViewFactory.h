/*
 * Gives the controller its test views on request and leaves them reachable through boardView and
 * bagView, which are null until then. A later request replaces the earlier view. The rack view
 * sends its events on the bus given to the factory.
 */
#pragma once

#include "game/gameplay/controller/IGameplayViewFactory.h"
#include "support/game/GameplayRecordingBoardView.h"
#include "support/game/GameplaySimulatedSymbolsBagView.h"

#include <memory>

namespace support::game {

// Hands the controller a recording board view and a simulated rack view, and keeps them for
// the test.
class GameplayViewFactory : public ::game::gameplay::controller::IGameplayViewFactory {
public:
    explicit GameplayViewFactory(std::shared_ptr<::core::eventbus::IVelEventBus> bus) : _bus(std::move(bus)) {}

    double scaleFactor() const override { return factor; }
    std::shared_ptr<::game::gameplay::board::IBoardView>
    createBoardView(const ::game::gameplay::intellect::IBoardUtility&, int tileWidth, int) override
    {
        // Kept because GameplayWorld::cellCentre adds half of it to a cell's corner.
        tile = tileWidth;
        boardView = std::make_shared<GameplayRecordingBoardView>();
        // Off the origin, stage and board coordinates differ by 16 and 180, so a forgotten
        // conversion leads to another cell.
        boardView->display()->setPosition(16, 180);
        return boardView;
    }
    std::shared_ptr<::game::gameplay::bag::ISymbolsBagView>
    createSymbolsBagView(const std::vector<std::string>& initialSymbols, int length) override
    {
        bagView = std::make_shared<GameplaySimulatedSymbolsBagView>(_bus, initialSymbols, length);
        return bagView;
    }

    double factor = 1;
    int tile = 0;
    std::shared_ptr<GameplayRecordingBoardView> boardView;
    std::shared_ptr<GameplaySimulatedSymbolsBagView> bagView;

private:
    std::shared_ptr<::core::eventbus::IVelEventBus> _bus;
};

}  // namespace support::game
