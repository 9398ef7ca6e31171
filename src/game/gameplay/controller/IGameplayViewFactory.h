#pragma once

#include "game/gameplay/bag/ISymbolsBagView.h"
#include "game/gameplay/board/IBoardView.h"
#include "game/gameplay/intellect/IBoardUtility.h"

#include <memory>
#include <string>
#include <vector>

namespace game::gameplay::controller {

// Makes the board and rack views the controller drives; the screens serve it through the
// application context.
class IGameplayViewFactory {
public:
    virtual ~IGameplayViewFactory() = default;

    // Screen pixels per design unit of the tiles: 1, or 3 at the high resolution.
    virtual double scaleFactor() const = 0;
    // Tile sizes in pixels.
    virtual std::shared_ptr<board::IBoardView> createBoardView(const intellect::IBoardUtility& utility, int tileWidth,
                                                               int tileHeight) = 0;
    virtual std::shared_ptr<bag::ISymbolsBagView> createSymbolsBagView(const std::vector<std::string>& initialSymbols,
                                                                       int length) = 0;
};

}  // namespace game::gameplay::controller
