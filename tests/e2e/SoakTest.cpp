/*
 * Lets a bot play many whole games in a row, moving through the three difficulties, and prints the
 * time per game. One world, bot and runner serve all games of a test, so anything a game leaves
 * behind reaches the next.
 */
#include "game/gameplay/controller/GameplayViewFactory.h"
#include "support/game/GameplayGameRunner.h"
#include "support/views/ViewsAssets.h"
#include "support/views/ViewsHands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using support::game::GameplayBot;
using support::game::GameplayGameRunner;
using support::game::GameplayWorld;

namespace {

// TAVVIX_SOAK_GAMES chooses the count; the sanitizer build plays fewer by default.
int gamesToPlay()
{
    // atoi gives 0 for text that is no number, so an unset variable, "abc", "0" and "-5" all fall
    // through to the default.
    if (const char* count = std::getenv("TAVVIX_SOAK_GAMES"); count && std::atoi(count) > 0) return std::atoi(count);
#ifdef TAVVIX_SANITIZED
    return 60;
#else
    return 1000;
#endif
}

}  // namespace

TEST(SoakTest, GamesAgainstEveryOpponentEndWithEveryTileAccountedForAndEverySaveRestorable)
{
    const int games = gamesToPlay();
    GameplayWorld world(2024);
    world.start();
    utils::Random choice(99);
    GameplayBot bot(world, choice);
    GameplayGameRunner runner(world, bot);
    int turns = 0;
    int played = 0;
    const auto start = std::chrono::steady_clock::now();
    // Stops after the first game that records a failure; that game is still counted in played.
    for (; played < games && !HasFailure(); ++played) {
        // Gives 1, 2, 3, 1 and so on, so the opponents take turns.
        const auto game = runner.play(1 + played % 3);
        EXPECT_GE(game.reason, 0) << "game " << played << " did not end";
        turns += game.turns;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak games=%d turns=%d ms_per_game=%.1f\n", played, turns, ms / std::max(played, 1));
}

// The same games with a finger on the board and rack views the player sees.
TEST(SoakTest, GamesThroughTheRealBoardAndRackViewsKeepTheSameInvariants)
{
    constexpr int GAMES = 100;
    support::views::ViewsAssets assets;
    // The factory is handed the world as w, since the variable world is still being built when it
    // is called.
    GameplayWorld world(2025, {}, {}, [&](GameplayWorld& w) {
        return std::make_shared<game::gameplay::controller::GameplayViewFactory>(assets.textures, w.sound, w.bus, 1);
    });
    world.start();
    world.setHands(std::make_unique<support::views::ViewsHands>(world));
    utils::Random choice(77);
    GameplayBot bot(world, choice);
    GameplayGameRunner runner(world, bot);
    int turns = 0;
    int played = 0;
    const auto start = std::chrono::steady_clock::now();
    for (; played < GAMES && !HasFailure(); ++played) {
        const auto game = runner.play(1 + played % 3);
        EXPECT_GE(game.reason, 0) << "game " << played << " did not end";
        turns += game.turns;
    }
    // More than one word a game on average, so a bot that merely exchanged tiles would not pass.
    EXPECT_GT(bot.words, played);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak_views games=%d turns=%d words=%d exchanges=%d ms_per_game=%.1f\n", played, turns, bot.words,
                bot.exchanges, ms / std::max(played, 1));
}
