/*
 * Fills the context and the display root of a game from its parameters; an absent entry leaves its
 * pointer null.
 */
#include "core/game/BaseGame.h"

#include "core/IApplicationContext.h"
#include "platform/display/Sprite.h"

namespace core::game {

BaseGame::BaseGame(const modules::ModuleParameters& params)
{
    if (auto* context = params.get<std::shared_ptr<IApplicationContext>>(GAME_PARAM_APPCONTEXT)) _context = *context;
    // A root stored as a Sprite pointer is looked up under that type and converted.
    if (auto* root = params.get<std::shared_ptr<platform::display::DisplayObjectContainer>>(GAME_PARAM_GPU_ROOT))
        _gpuRoot = *root;
    else if (auto* sprite = params.get<std::shared_ptr<platform::display::Sprite>>(GAME_PARAM_GPU_ROOT))
        _gpuRoot = *sprite;
}

}  // namespace core::game
