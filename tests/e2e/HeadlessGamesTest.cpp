#include "support/gameplay/GameplayGameRunner.h"

#include "game/gameplay/controller/GameEndType.h"

#include <gtest/gtest.h>

#include <set>

using gameplay::testing::GameplayBot;
using gameplay::testing::GameplayGameRunner;
using gameplay::testing::GameplayWorld;
using namespace game::gameplay::controller;

TEST(HeadlessGamesTest, WholeGamesFromTheFirstDealReachEveryEndReason)
{
    GameplayWorld world(11);
    world.start();
    game::Random choice(5);
    GameplayBot bot(world, choice, 0.15, 0.1);
    GameplayGameRunner runner(world, bot);
    std::set<int> reasons;
    for (int game = 0; game < 40 && reasons.size() < 5; ++game) {
        const auto played = runner.play(game % 4);
        // Practice has no pass: a player without a word can only exchange, and may do so for ever.
        if (game % 4 != 0) {
            EXPECT_GE(played.reason, 0) << "game " << game;
        }
        if (played.reason >= 0)
            reasons.insert(played.reason);
    }
    EXPECT_EQ(reasons, (std::set<int>{GameEndType::SOLO_MODE, GameEndType::USER_PASSED_AFTER_OPPENT_PASSED,
                                      GameEndType::USER_TURNED_AFTER_OPPENT_HAS_NO_TILES,
                                      GameEndType::OPPONENT_PASSED_AFTER_USER_PASSED,
                                      GameEndType::OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES}));
}
