/*
 * Checks how letters on a board are read as words, judged as a move and priced. Letters are
 * written straight onto the fixture's board, and the utility built over that same board is then
 * asked about them, so a letter laid earlier in a test stays and changes later answers. Words are
 * compared as short texts that hold value, start cell, direction and cost, so one string pins all
 * four. The expected costs rest on the shipped letter prices and multiplier scheme, so a change to
 * those settings moves them. The last test builds its words by hand and needs no board.
 */
#include "game/gameplay/intellect/BoardUtility.h"

#include "game/gameplay/intellect/WordsDictionary.h"
#include "support/game/GameFiles.h"
#include "support/game/GameTestEnvironment.h"
#include "support/game/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>

using namespace game::gameplay::intellect;
using game::gameplay::board::BoardData;
using game::gameplay::board::CellPosition;
using support::game::shippedSettings;

namespace {

// Gives "cat(6,5)h=10", with one space between words and an empty text for an empty list. The
// order of the list is kept, so a comparison also fixes the order in which words are reported.
std::string describe(const std::vector<Word>& words)
{
    std::string text;
    for (const Word& w : words)
        text += (text.empty() ? "" : " ") + w.value() + "(" + std::to_string(w.row()) + "," +
                std::to_string(w.column()) + (w.isHorizontal() ? ")h=" : ")v=") + std::to_string(w.cost());
    return text;
}

// The member order matters: the dictionary takes random, and the utility takes the board and the
// dictionary, so each must be declared after what it is built from. The dictionary is never parsed
// here; the player's words, its first text, answer word checks without that.
struct BoardUtilityTest : ::testing::Test {
    support::game::GameTestEnvironment env;
    support::game::ScriptedRandom random;
    WordsDictionary dictionary{"aa\nat\ncat\ncats\neh\nexample\nta\ntax", "", shippedSettings().bag().symbolsCost(),
                               random};
    BoardData board{13, 13, shippedSettings().getMultiplierSchemeById("0")};
    BoardUtility utility{board, dictionary};

    // Writes the letters from (row, column) on; answers the cells written, in order.
    std::vector<CellPosition> lay(int row, int column, const std::string& letters, bool horizontal = true)
    {
        std::vector<CellPosition> cells;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const int r = horizontal ? row : row + static_cast<int>(i);
            const int c = horizontal ? column + static_cast<int>(i) : column;
            // A space leaves its cell as it was but still uses up an index, so "c t" from column 4
            // writes columns 4 and 6 and keeps whatever column 5 holds.
            if (letters[i] == ' ') continue;
            board.at(r, c).setSymbol(std::string(1, letters[i]));
            // A cell position takes the column first, while the board is addressed by row first;
            // swapping them would go unnoticed only on the diagonal.
            cells.push_back({c, r});
        }
        return cells;
    }
};

TEST_F(BoardUtilityTest, MoveChecks)
{
    // Only the cells a move returns count as newly placed. Letters laid inside the lambda whose
    // cells are dropped play the part of earlier turns. The centre cell (6,6) doubles the word, so
    // "cat" across it costs (3+1+1)*2 = 10, while from column 7 it costs 3+1+1*2 = 6 with the t on
    // a blue 2.
    const struct {
        const char* name;
        std::function<std::vector<CellPosition>(BoardUtilityTest&)> move;
        int problem;
        std::string correct;
        std::string incorrect;
        bool overCenter;
    } cases[] = {
        {"first word over the centre", [](auto& t) { return t.lay(6, 5, "cat"); },
         BoardValidationProblem::NO_PERMANENT_SYMBOLS, "cat(6,5)h=10", "", true},
        {"first word beside the centre", [](auto& t) { return t.lay(6, 7, "cat"); },
         BoardValidationProblem::NO_PERMANENT_SYMBOLS, "cat(6,7)h=6", "", false},
        {"lone tile", [](auto& t) { return t.lay(6, 6, "a"); }, BoardValidationProblem::NO_PERMANENT_SYMBOLS, "",
         "a(6,6)h=0", false},
        {"one tile, a word both ways",
         [](auto& t) {
             t.lay(6, 5, "a"), t.lay(5, 6, "a");
             return t.lay(6, 6, "t");
         },
         BoardValidationProblem::NONE, "at(6,5)h=4 at(5,6)v=4", "", true},
        {"two tiles off one line",
         [](auto& t) {
             auto cells = t.lay(6, 5, "c");
             cells.push_back(t.lay(7, 6, "a")[0]);
             return cells;
         },
         BoardValidationProblem::PLACEMENT_ERROR, "", "", false},
        {"a gap", [](auto& t) { return t.lay(6, 4, "c t"); }, BoardValidationProblem::PLACEMENT_ERROR, "", "", false},
        {"a gap filled by an earlier letter",
         [](auto& t) {
             t.lay(6, 5, "a");
             return t.lay(6, 4, "c t");
         },
         BoardValidationProblem::NONE, "cat(6,4)h=10", "", true},
        {"letters on both ends of an earlier word",
         [](auto& t) {
             t.lay(6, 6, "at");
             auto cells = t.lay(6, 5, "c");
             cells.push_back(t.lay(6, 8, "s")[0]);
             return cells;
         },
         BoardValidationProblem::NONE, "cats(6,5)h=12", "", true},
        {"touching only diagonally",
         [](auto& t) {
             t.lay(5, 5, "a");
             return t.lay(6, 6, "at");
         },
         BoardValidationProblem::NO_PERMANENT_SYMBOLS, "at(6,6)h=4", "", true},
        {"seven letters over three multipliers", [](auto& t) { return t.lay(0, 0, "example"); },
         BoardValidationProblem::NO_PERMANENT_SYMBOLS, "example(0,0)h=171", "", false},
        {"a word down from an earlier letter on a red 3",
         [](auto& t) {
             t.lay(0, 0, "example");
             return t.lay(1, 6, "h");
         },
         BoardValidationProblem::NONE, "eh(0,6)v=15", "", false},
        {"runs that are not words, each listed once",
         [](auto& t) {
             t.lay(5, 5, "xx");
             return t.lay(6, 5, "cc");
         },
         BoardValidationProblem::INCORRECT, "", "xc(5,5)v=0 cc(6,5)h=0 xc(5,6)v=0", false},
        {"vertical move with a cross word",
         [](auto& t) {
             // The a at (7,5) lies on a blue 2, so the cross word "at" costs 1*2+1 = 3. The
             // vertical word runs through the centre and costs (1+1)*2 = 4.
             t.lay(7, 5, "a");
             return t.lay(6, 6, "at", false);
         },
         BoardValidationProblem::NONE, "at(6,6)v=4 at(7,5)h=3", "", true},
    };
    for (const auto& c : cases) {
        // Without the reset, letters of the previous case would join the next move's words. The
        // move has to run after it, as it writes to this board.
        board.reset();
        const auto result = utility.analizeBoardSymbolsAt(c.move(*this));
        // A fatal check, since the lines below dereference the result. A placement error is still
        // a result; only its word lists are empty.
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->problemType(), c.problem) << c.name;
        EXPECT_EQ(describe(result->correctWords()), c.correct) << c.name;
        EXPECT_EQ(describe(result->incorrectWords()), c.incorrect) << c.name;
        // A move counts as correct when it made at least one word and no wrong run. The first half
        // matters for placement errors, where both lists are empty.
        EXPECT_EQ(result->isCorrectWord(), !c.correct.empty() && c.incorrect.empty()) << c.name;
        // Covering the centre is not enough: the lone tile and the "cc" case both fill (6,6), yet
        // false is expected because they make no correct word.
        EXPECT_EQ(result->isOverlapBoardCenter(), c.overCenter) << c.name;
        const bool placed = c.problem != BoardValidationProblem::PLACEMENT_ERROR;
        EXPECT_EQ(result->numSymbols() > 0, placed) << c.name;
    }
    // With no cells there is nothing to judge, so the answer is empty rather than a result that
    // carries a problem.
    EXPECT_FALSE(utility.analizeBoardSymbolsAt({}));
}

TEST_F(BoardUtilityTest, CrossChecks)
{
    lay(5, 6, "a");
    lay(8, 8, "x");
    // The last argument names the direction of the word being played: false asks for the run down
    // the column, true for the run along the row. Column 3 has no neighbours above or below, so
    // any letter fits and no cross word is made.
    const auto alone = utility.checkPossibilityToCreateWordIfSymbolAt(6, 3, "t", false);
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->positive());
    EXPECT_TRUE(alone->forcePositive());
    EXPECT_FALSE(alone->correctVerticalWord);

    const auto underA = utility.checkPossibilityToCreateWordIfSymbolAt(6, 6, "t", false);
    // The t would stand under the a, and the run "at" is in the list. Just the direction asked
    // about gets a word; the other stays unset.
    ASSERT_TRUE(underA && underA->positive());
    EXPECT_EQ(describe({*underA->correctVerticalWord}), "at(5,6)v=4");
    EXPECT_FALSE(underA->correctHorizontalWord);

    // Here the run is "aq", which is not in the list, so the answer is present but negative.
    EXPECT_FALSE(utility.checkPossibilityToCreateWordIfSymbolAt(6, 6, "q", false)->positive());
    // asked along the row, the "a" above does not count
    EXPECT_TRUE(utility.checkPossibilityToCreateWordIfSymbolAt(6, 6, "q", true)->forcePositive());

    // a cell's own letter is not read: the letter asked stands in its place
    lay(6, 6, "x");
    // Reading the x in the cell would give "ax", which is no word, and the dereference would then
    // have nothing to read.
    EXPECT_EQ(describe({*utility.checkPossibilityToCreateWordIfSymbolAt(6, 6, "t", false)->correctVerticalWord}),
              "at(5,6)v=4");
    // ... but the letters after it are
    EXPECT_FALSE(utility.checkPossibilityToCreateWordIfSymbolAt(7, 8, "a", false)->positive());
}

TEST_F(BoardUtilityTest, OutsideTheBoardAndEmptyCellsGiveNothing)
{
    // Valid indexes run from 0 to 12, so 13 is the first one past the end. The row and the column
    // share one warning text, which is why two bad calls are counted together.
    EXPECT_FALSE(utility.checkPossibilityToCreateWordIfSymbolAt(13, 0, "a", true));
    EXPECT_FALSE(utility.checkPossibilityToCreateWordIfSymbolAt(0, -1, "a", true));
    EXPECT_EQ(env.countTraces("Warning :: row or column is bigger than board size"), 2);

    EXPECT_FALSE(utility.getHorizontalAndVerticalWordsFor(6, 6));
    EXPECT_EQ(env.countTraces("Warning :: there is no symbol in cell 6 6"), 1);
    lay(6, 5, "cat");
    lay(5, 6, "t");
    const auto runs = utility.getHorizontalAndVerticalWordsFor(6, 6);
    ASSERT_TRUE(runs);
    // The horizontal run comes first and the vertical second. Each gives the cell of its own first
    // letter, not the cell asked about: the a at (6,6) belongs to "ta", which starts one row
    // higher.
    EXPECT_EQ((*runs)[0], (BoardRun{"cat", 6, 5}));
    EXPECT_EQ((*runs)[1], (BoardRun{"ta", 5, 6}));
}

TEST_F(BoardUtilityTest, PricesMultiplyLettersThenTheWord)
{
    // The letters add up to 18, the a on a blue 2 adds 1 more, and the red 3 at each end
    // multiplies: 19*3*3 = 171. Pricing needs neither letters on the board nor a listed word, as
    // "qz" and "zz" show.
    EXPECT_EQ(utility.getWordCost("example", 0, 0, true), 171);
    EXPECT_EQ(utility.getWordCost("example", 0, 0, false), 18 * 9);  // no blue cell down column 0
    EXPECT_EQ(utility.getWordCost("qz", 6, 5, true), (10 + 10) * 2);
    EXPECT_EQ(utility.getWordCost("zz", 0, 11, true), (10 + 10) * 3);
    EXPECT_EQ(utility.getWordCost("?a", 0, 1, true), 2);  // an unknown letter costs 0, blue 2 doubles it
}

TEST(WordTest, CostIncludesEachCrossWordOnceAndNewLettersSkipPermanents)
{
    const Word cross1("at", 5, 6, false, std::nullopt, 4);
    const Word cross2("ta", 5, 7, false, std::nullopt, 6);
    // The pair {"c", 0} marks the first letter as already on the board, so only the a and the t
    // count as used. The cost adds the cross words to the word's own price: 10+4+6 = 20.
    const Word word("cat", 6, 5, true, std::vector<WordSymbol>{{"c", 0}}, 10, std::vector<Word>{cross1, cross2});
    EXPECT_EQ(word.cost(), 20);
    EXPECT_EQ(word.usedSymbols(), (std::vector<WordSymbol>{{"a", 1}, {"t", 2}}));
    EXPECT_EQ(word.toString(), "[cat:20$(6;5)horizontal]");
    // With no list of board letters given, both letters count as newly played.
    EXPECT_EQ(Word("at", 1, 2, false).usedSymbols().size(), 2u);
}

}  // namespace
