/*
 * Checks the text keys chosen for the end of a game and for the opponent, where the difficulty
 * number is simply put in front of a fixed ending, even for 0.
 */
#include "setting/TextConstants.h"

#include <gtest/gtest.h>

using setting::TextConstants;

TEST(TextConstantsTest, GameEndKeysByReason)
{
    // Reason 0 ignores who won. Reasons 1 and 4 share the "passed" texts, and 2 and 5 have none,
    // so they give an empty key.
    const struct {
        int reason;
        bool win;
        std::string key;
    } cases[] = {
        {0, true, "game_end_solo_mode_text"},
        {0, false, "game_end_solo_mode_text"},
        {1, true, "game_end_win_text_passed"},
        {4, false, "game_end_lose_text_passed"},
        {3, true, "game_end_win_text_user_turned_after_opponent_has_no_tiles"},
        {3, false, "game_end_lose_text_user_turned_after_opponent_has_no_tiles"},
        {6, true, "game_end_win_text_opponent_turned_after_user_has_no_tiles"},
        {6, false, "game_end_lose_text_opponent_turned_after_user_has_no_tiles"},
        {2, true, ""},
        {5, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextConstants::getGameEndTextKeyByGameEndType(c.reason, c.win), c.key) << c.reason << c.win;
}

TEST(TextConstantsTest, OpponentKeysByDifficulty)
{
    EXPECT_EQ(TextConstants::getOpponentNameKeyByDifficulty(3), "3opponent_name");
    EXPECT_EQ(TextConstants::getOpponentNameKeyByDifficulty(0), "0opponent_name");
    EXPECT_EQ(TextConstants::getOpponentScoreStringKeyByDifficulty(1), "1opponent_score");
}
