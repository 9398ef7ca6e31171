#include "support/game/GameplayGameRunner.h"

#include "game/gameplay/controller/GameEndType.h"

#include <gtest/gtest.h>

#include <set>

using support::game::GameplayBot;
using support::game::GameplayGameRunner;
using support::game::GameplayWorld;
using namespace game::gameplay::controller;

TEST(HeadlessGamesTest, WholeGamesFromTheFirstDealReachEveryEndReason)
{
    GameplayWorld world(11);
    world.start();
    utils::Random choice(5);
    GameplayBot bot(world, choice, 0.15, 0.1);
    GameplayGameRunner runner(world, bot);
    std::set<int> reasons;
    for (int game = 0; game < 30 && reasons.size() < 4; ++game) {
        const auto played = runner.play(1 + game % 3);
        EXPECT_GE(played.reason, 0) << "game " << game;
        reasons.insert(played.reason);
    }
    EXPECT_EQ(reasons, (std::set<int>{GameEndType::USER_PASSED_AFTER_OPPENT_PASSED,
                                      GameEndType::USER_TURNED_AFTER_OPPENT_HAS_NO_TILES,
                                      GameEndType::OPPONENT_PASSED_AFTER_USER_PASSED,
                                      GameEndType::OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES}));

    // Practice has no pass: a rack without a word can only be exchanged, maybe for ever, so
    // some practice games never end; the first that does ends on its last tile.
    int practiceEnd = -1;
    for (int game = 0; game < 40 && practiceEnd < 0; ++game) practiceEnd = runner.play(0).reason;
    EXPECT_EQ(practiceEnd, GameEndType::SOLO_MODE);
}
