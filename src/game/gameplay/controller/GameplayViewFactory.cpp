/*
 * Passes the texture manager, sound manager, event bus and scale factor given at construction to
 * both kinds of view, so a caller supplies only what differs: tile sizes for the board, starting
 * symbols and a length for the rack.
 */
#include "game/gameplay/controller/GameplayViewFactory.h"

#include "game/gameplay/bag/SymbolsBagView.h"
#include "game/gameplay/board/BoardView.h"

namespace game::gameplay::controller {

GameplayViewFactory::GameplayViewFactory(std::shared_ptr<core::assets::textureManager::ITextureManager> tm,
                                         std::shared_ptr<core::sounds::soundManager::ISoundManager> sm,
                                         std::shared_ptr<core::eventbus::IVelEventBus> bus, double scaleFactor)
    : _tm(std::move(tm)), _sm(std::move(sm)), _bus(std::move(bus)), _scaleFactor(scaleFactor)
{}

std::shared_ptr<board::IBoardView> GameplayViewFactory::createBoardView(const intellect::IBoardUtility&, int tileWidth,
                                                                        int tileHeight)
{
    // Makes a new view on each call. The members are passed without a move, so the factory still
    // holds them for the next view.
    return std::make_shared<board::BoardView>(_tm, _sm, _bus, tileWidth, tileHeight, _scaleFactor);
}

std::shared_ptr<bag::ISymbolsBagView>
GameplayViewFactory::createSymbolsBagView(const std::vector<std::string>& initialSymbols, int length)
{
    return std::make_shared<bag::SymbolsBagView>(_tm, _sm, _bus, initialSymbols, length, _scaleFactor);
}

}  // namespace game::gameplay::controller
