/*
 * Plays turns of a Player against a board that returns a prepared validation result, with a
 * recording view as the rack. This isolates what the player does with a result: whether it adds
 * the word costs, sets the passed flag and keeps the result for later reading.
 */
#include "game/gameplay/Player.h"

#include "support/game/RecordingSymbolsBagView.h"

#include <gtest/gtest.h>

using namespace game::gameplay;
using intellect::BoardValidationProblem;
using intellect::BoardValidationResult;
using intellect::Word;

namespace {

// Returns whatever next holds, again and again, so a test assigns next before it calls turn().
class ScriptedBoard : public board::IBoard {
public:
    BoardValidationResult submitPlayerSymbols() override { return next; }
    BoardValidationResult next;
};

Word at(int row, int column, bool horizontal, int cost)
{
    return Word("at", row, column, horizontal, std::nullopt, cost);
}

// Members are built in the order declared: the bag needs the view, and the player needs the bag
// and the board.
struct PlayerTest : ::testing::Test {
    std::shared_ptr<support::game::RecordingSymbolsBagView> view =
        std::make_shared<support::game::RecordingSymbolsBagView>(
            std::vector<std::string>{"a", "t", "e", "s", "o", "n"});
    bag::SymbolsBag bag{view};
    ScriptedBoard board;
    Player player{bag, board, 0};
};

TEST_F(PlayerTest, MovesScoreOnlyWhenAcceptedAndTheFirstMustCoverTheCentre)
{
    // An accepted move adds the cost of each correct word: 4 + 3 = 7 in the second case. The
    // centre is (6,6), so a horizontal "at" from (6,7) covers columns 7 and 8 and misses it.
    const struct {
        const char* name;
        int scoreBefore;
        BoardValidationResult result;
        int scoreAfter;
    } cases[] = {
        {"first word off the centre", 0,
         BoardValidationResult(2, true, {at(6, 7, true, 4)}, {}, BoardValidationProblem::NO_PERMANENT_SYMBOLS), 0},
        {"first word over the centre", 0,
         BoardValidationResult(2, true, {at(6, 6, true, 4), at(5, 7, false, 3)}, {},
                               BoardValidationProblem::NO_PERMANENT_SYMBOLS),
         7},
        {"later word not connected", 10,
         BoardValidationResult(2, true, {at(6, 6, true, 4)}, {}, BoardValidationProblem::NO_PERMANENT_SYMBOLS), 10},
        {"later connected word", 10, BoardValidationResult(2, true, {at(2, 2, true, 4)}, {}), 14},
        {"a run that is not a word", 10, BoardValidationResult(2, true, {at(2, 2, true, 4)}, {at(3, 3, false, 0)}), 10},
        {"a pass", 10, BoardValidationResult(0, false, {}, {}, BoardValidationProblem::PASS), 10},
    };
    for (const auto& c : cases) {
        Player one(bag, board, c.scoreBefore);
        // Starts from true, so an accepted move has to clear the flag actively.
        one.setPassed(true);
        board.next = c.result;
        const PlayerTurnResult& turn = one.turn();
        EXPECT_EQ(one.score(), c.scoreAfter) << c.name;
        EXPECT_EQ(one.passed(), c.scoreAfter == c.scoreBefore) << c.name;
        EXPECT_EQ(turn.firstTime(), c.scoreBefore == 0) << c.name;
        EXPECT_EQ(turn.problemType(), c.result.problemType()) << c.name;
        EXPECT_EQ(turn.isCorrectWord(), c.result.isCorrectWord()) << c.name;
        // Comparing addresses shows that turn() returns the stored result itself and not a copy.
        EXPECT_EQ(&one.lastTurnResult(), &turn) << c.name;
    }
}

TEST_F(PlayerTest, RackCountsAndSavedRecord)
{
    EXPECT_EQ(player.numRequiredSymbols(), 0);
    // Index 0 is taken twice because the rest move up: "a" goes first, then "t", leaving e, s, o,
    // n.
    view->takeOut(0);
    view->takeOut(0);  // two tiles lie on the board
    EXPECT_EQ(player.numSymbols(), 4);
    board.next = BoardValidationResult(0, false, {}, {}, BoardValidationProblem::PASS);
    player.turn();
    EXPECT_EQ(player.numRequiredSymbols(), 2);
    // The rack goes from 4 to 5 letters, so one of 6 is still required; the nullopt refill below
    // adds nothing.
    player.refillBagWith(std::vector<std::string>{"q"});
    EXPECT_EQ(player.numRequiredSymbols(), 1);
    player.refillBagWith(std::nullopt);
    EXPECT_EQ(player.serializeToJSON(), R"({"score":0,"bag":["e","s","o","n","q"]})");
    player.reset();
    EXPECT_EQ(player.numRequiredSymbols(), 6);
    EXPECT_FALSE(player.passed());
}

}  // namespace
