/*
 * Checks how a board is built from a multiplier scheme and, optionally, saved JSON, and what
 * survives a reset. Gaps and malformed parts in either input are tolerated: the cells concerned
 * stay without a multiplier or a letter, and the rest still load.
 */
#include "game/gameplay/board/BoardData.h"

#include <gtest/gtest.h>

using game::gameplay::board::BoardData;
using setting::config::MultiplierScheme;
using setting::config::MultiplierSchemeEntry;

namespace {

MultiplierScheme plainScheme()
{
    return MultiplierScheme(13, std::vector<MultiplierSchemeEntry>(13));
}

TEST(BoardDataTest, CellsGetAMultiplierOnlyWithATypeAndAPositiveValue)
{
    auto scheme = plainScheme();
    scheme[0][0] = {"red", "3", 3, 0};
    scheme[0][1] = {"blue", "2", 2, 90};
    scheme[0][2] = {"red", "0", 0, 0};
    scheme[0][3] = {"", "2", 2, 0};
    scheme.resize(12);    // row 12 missing
    scheme[1].resize(5);  // row 1 ends early
    // Cells outside the shortened scheme, such as (1, 8) and (12, 12), still exist; they just have
    // no multiplier.
    const BoardData board(13, 13, &scheme);

    ASSERT_TRUE(board.at(0, 0).multiplier());
    EXPECT_EQ(board.at(0, 0).multiplier()->type(), "red");
    EXPECT_EQ(board.at(0, 0).multiplier()->value(), 3);
    EXPECT_EQ(board.at(0, 1).multiplier()->viewRotation(), 90);
    EXPECT_FALSE(board.at(0, 2).multiplier());
    EXPECT_FALSE(board.at(0, 3).multiplier());
    EXPECT_FALSE(board.at(1, 8).multiplier());
    EXPECT_FALSE(board.at(12, 12).multiplier());
    EXPECT_FALSE(board.at(6, 6).hasSymbol());
    EXPECT_EQ(board.at(6, 6).owner(), "none");
}

TEST(BoardDataTest, RestoresSavedCellsAndResetKeepsMultipliers)
{
    auto scheme = plainScheme();
    scheme[6][6] = {"red", "2", 2, 0};
    // Rows 0 and 2 are not arrays and the data stops after row 6, yet (6, 6) must still load, so a
    // bad row may neither shift nor stop the others.
    const auto saved = nlohmann::json::parse(R"([
        null,
        [{"value": "q", "owner": "opponent"}, {"value": "z", "owner": "somebody"}, {"value": ""}, {"owner": "user"}, null],
        "not a row",
        [],
        [], [], [null, null, null, null, null, null, {"value": "a", "owner": "user"}]
    ])");
    BoardData board(13, 13, &scheme, saved);

    EXPECT_EQ(board.at(1, 0).symbol(), "q");
    EXPECT_EQ(board.at(1, 0).owner(), "opponent");
    EXPECT_EQ(board.at(1, 1).symbol(), "z");
    // An unknown owner becomes "none" while its letter is kept; an owner without a letter, as at
    // (1, 3), is dropped.
    EXPECT_EQ(board.at(1, 1).owner(), "none");
    EXPECT_FALSE(board.at(1, 2).hasSymbol());
    EXPECT_FALSE(board.at(1, 3).hasSymbol());
    EXPECT_EQ(board.at(1, 3).owner(), "none");
    EXPECT_FALSE(board.at(2, 0).hasSymbol());
    EXPECT_EQ(board.at(6, 6).symbol(), "a");

    board.reset();
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) EXPECT_FALSE(board.at(r, c).hasSymbol());
    EXPECT_EQ(board.at(6, 6).multiplier()->value(), 2);
    // Only the letters go: the owner outlives the reset just as the multiplier does.
    EXPECT_EQ(board.at(1, 0).owner(), "opponent");
}

}  // namespace
