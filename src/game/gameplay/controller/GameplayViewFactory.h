/*
 * Declares the factory that builds concrete views behind the view interfaces. It holds what those
 * views share from construction on, so both create methods can run in either order and more than
 * once.
 */
#pragma once

#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "game/gameplay/controller/IGameplayViewFactory.h"

#include <memory>

namespace game::gameplay::controller {

// Makes the board view and the rack view the player sees and touches.
class GameplayViewFactory : public IGameplayViewFactory {
public:
    GameplayViewFactory(std::shared_ptr<core::assets::textureManager::ITextureManager> tm,
                        std::shared_ptr<core::sounds::soundManager::ISoundManager> sm,
                        std::shared_ptr<core::eventbus::IVelEventBus> bus, double scaleFactor);

    double scaleFactor() const override { return _scaleFactor; }
    std::shared_ptr<board::IBoardView> createBoardView(const intellect::IBoardUtility& utility, int tileWidth,
                                                       int tileHeight) override;
    std::shared_ptr<bag::ISymbolsBagView> createSymbolsBagView(const std::vector<std::string>& initialSymbols,
                                                               int length) override;

private:
    // Shared ownership keeps the three services alive for as long as the factory holds them,
    // whatever the caller does with its own pointers.
    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    std::shared_ptr<core::sounds::soundManager::ISoundManager> _sm;
    std::shared_ptr<core::eventbus::IVelEventBus> _bus;
    // Goes into both views and is also what scaleFactor() reports, so pixel sizes worked out from
    // that value match the views.
    double _scaleFactor;
};

}  // namespace game::gameplay::controller
