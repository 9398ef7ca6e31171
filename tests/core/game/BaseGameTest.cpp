/*
 * Checks the pause flag of BaseGame and how its constructor takes the context and display root out
 * of the parameters.
 */
#include "core/game/BaseGame.h"
#include "core/ApplicationContext.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

using core::game::BaseGame;
using core::modules::ModuleParameters;

namespace {

TEST(BaseGame, PauseFlagFollowsStartPauseAndResume)
{
    BaseGame game{ModuleParameters()};
    EXPECT_FALSE(game.isPaused());
    game.pause();
    // Pausing sets a flag and does not count: after two pauses one start is enough.
    game.pause();
    EXPECT_TRUE(game.isPaused());
    game.start();
    EXPECT_FALSE(game.isPaused());
    game.pause();
    game.resume();
    EXPECT_FALSE(game.isPaused());
}

struct ExposedGame : BaseGame {
    using BaseGame::_context;
    using BaseGame::_gpuRoot;
    using BaseGame::BaseGame;
};

TEST(BaseGame, TakesTheContextAndRootOnlyWhenTheyHaveTheirTypes)
{
    ModuleParameters params;
    auto context = std::make_shared<core::ApplicationContext>();
    auto root = std::make_shared<platform::display::Sprite>();
    // Stored explicitly as a pointer to the interface, since a std::any gives its value back only
    // under the exact type it was put in as.
    params.set(BaseGame::GAME_PARAM_APPCONTEXT, std::shared_ptr<core::IApplicationContext>(context));
    params.set(BaseGame::GAME_PARAM_GPU_ROOT, root);
    ExposedGame game(params);
    EXPECT_EQ(game._context.get(), context.get());
    EXPECT_EQ(game._gpuRoot.get(), root.get());

    // Values of other types are not an error: the constructor leaves both pointers null.
    ModuleParameters wrong;
    wrong.set(BaseGame::GAME_PARAM_APPCONTEXT, "not a context");
    wrong.set(BaseGame::GAME_PARAM_GPU_ROOT, 42);
    ExposedGame empty(wrong);
    EXPECT_EQ(empty._context, nullptr);
    EXPECT_EQ(empty._gpuRoot, nullptr);
}

}  // namespace
