/*
 * Drives a board through a recording view, a fake sound manager and a clock stepped by hand, and
 * checks what it does with drops, lifts, submits, score previews, move highlights, saving and
 * resets. A test lays older letters straight into the board data with rules.lay, drops this turn's
 * tiles through stage coordinates with put, and then reads the view's call log, the events heard
 * on the bus or the board's own answers. Delayed steps run on the shared juggler, so nothing that
 * waits happens until advance moves it on.
 */
#include "game/gameplay/board/Board.h"

#include "core/eventbus/EventBusProxy.h"
#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/intellect/BoardValidationProblem.h"
#include "platform/animation/Juggler.h"
#include "setting/EventBusConstants.h"
#include "support/game/GameRulesWorld.h"
#include "support/game/GameplayRecordingBoardView.h"
#include "support/sounds/FakeSoundManager.h"

#include <gtest/gtest.h>

using namespace game::gameplay;
using board::Board;
using board::BoardEventType;
using board::CellPosition;
using board::UserScoredCell;
using intellect::Word;
using platform::animation::Juggler;

namespace {

struct BoardTest : ::testing::Test {
    BoardTest()
    {
        // The juggler is shared by the whole process, so tweens left by another test would run
        // inside this one.
        Juggler::main().purge();
        view->display()->setPosition(16, 180);
        for (const std::string* type : {&BoardEventType::PRESS_SYMBOL_ON_BOARD, &BoardEventType::TAP_SYMBOL_ON_BOARD,
                                        &BoardEventType::UI_EVENT_HIGHLITING_COMPLETE})
            bus->addBusEventListener(
                *type,
                [this](platform::events::Event& e) {
                    heard.push_back(e.type());
                    // An event without tile data leaves lifted as it was, so it holds the last
                    // record that came with one.
                    if (const auto* data = e.data<board::BoardSymbolEventData>()) lifted = *data;
                },
                setting::EventBusConstants::TOPIC_ENGINE);
    }
    // Runs before the members are destroyed, so no pending step can outlive the board it would
    // call.
    ~BoardTest() override { Juggler::main().purge(); }

    platform::base::Point global(double localX, double localY) const
    {
        return view->display()->localToGlobal({localX, localY});
    }
    void put(const std::string& letter, int row, int column)
    {
        // Aims at the middle of the 50 by 50 cell; x comes from the column and y from the row.
        const auto point = global(column * 50 + 25, row * 50 + 25);
        board.placeSymbolToGlobal(point.x, point.y, letter);
    }
    void advance(double seconds)
    {
        // Small steps let chained delays start and finish within one call. The 1e-9 keeps rounding
        // in t from adding a step: 0.55 s has to be eleven steps, not twelve.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Juggler::main().advanceTime(0.05);
    }
    int completions() const
    {
        return static_cast<int>(std::count(heard.begin(), heard.end(), BoardEventType::UI_EVENT_HIGHLITING_COMPLETE));
    }

    // "c*t" is listed with its star because a blank keeps the star when the word is checked; the
    // blank case of the score test needs it.
    support::game::GameRulesWorld rules{{"at", "c*t", "cat", "cats", "to", "do", "tc", "example"}, {"at", "cat", "to"}};
    std::shared_ptr<core::eventbus::EventBusProxy> bus =
        std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
    std::shared_ptr<support::game::GameplayRecordingBoardView> view =
        std::make_shared<support::game::GameplayRecordingBoardView>();
    std::shared_ptr<support::sounds::FakeSoundManager> sound = std::make_shared<support::sounds::FakeSoundManager>();
    std::unique_ptr<Board> made;
    // made has to be declared above board, whose initialiser fills it, and below rules, bus, view
    // and sound, which the constructor is given and which are then destroyed after it.
    Board& board = *(made = std::make_unique<Board>(view, sound, rules.utility, bus, rules.board, 50, 50));
    std::vector<std::string> heard;
    board::BoardSymbolEventData lifted;
};

}  // namespace

TEST_F(BoardTest, ADropLandsOnTheEmptyCellUnderItsStagePointOnly)
{
    board.initialize();
    rules.lay(3, 3, "a");
    // The 13 by 13 board is 650 wide, with the left and top edges included and the right and
    // bottom ones not. Point (149, 151) lies in column 2, so the letter at row 3, column 3 doesn't
    // block it.
    const struct {
        double x, y;
        bool possible;
    } cases[] = {{0, 0, true},
                 {649.9, 649.9, true},
                 {650, 10, false},
                 {10, 650, false},
                 {-0.1, 10, false},
                 {3 * 50 + 1, 3 * 50 + 1, false},
                 {3 * 50 - 1, 3 * 50 + 1, true}};
    for (const auto& c : cases) {
        const auto point = global(c.x, c.y);
        EXPECT_EQ(board.isPossiblePlaceSymbolToGlobal(point.x, point.y, "e"), c.possible) << c.x << "," << c.y;
    }
    const auto corner = global(0, 0);
    board.placeSymbolToGlobal(corner.x, corner.y, "e");
    EXPECT_EQ(board.getSymbolAt(0, 0), "e");
    EXPECT_EQ(view->calls.back(), "color 0 0 green");
    EXPECT_EQ(board.getSymbolGlobalCoordsAt(2, 3), (platform::base::Point{16 + 150, 180 + 100}));

    put("e", 0, 1);  // plain
    put("e", 0, 2);  // letter multiplier
    put("x", 3, 3);  // taken
    // The red sound belongs to the drop on (0, 0) above. The plain cell stays silent, and so does
    // the refused drop.
    EXPECT_EQ(sound->played, (std::vector<std::string>{"drop_tile_on_red_multiplier", "drop_tile_on_blue_multiplier"}));
    EXPECT_EQ(rules.env.countTraces("Error :: this cell already filled"), 1);
    EXPECT_EQ(board.getSymbolAt(3, 3), "a");
    // CellList entries are column first, unlike the row-first arguments of put. The refused "x" is
    // not among them, but the older "a" does count as occupied below.
    EXPECT_EQ(board.unsubmittedPlayerCellsPositions(), (Board::CellList{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(board.numOccupiedCells(), 4);
}

TEST_F(BoardTest, LiftingATileForwardsTheViewsRecordAndKeepsTheOthersInOrder)
{
    rules.lay(2, 2, "o");
    board.initialize();
    put("a", 6, 6);
    put("t", 6, 7);
    view->press(6, 6);
    ASSERT_EQ(heard, (std::vector<std::string>{BoardEventType::PRESS_SYMBOL_ON_BOARD}));
    EXPECT_EQ(lifted.row, 6);
    EXPECT_EQ(lifted.column, 6);
    EXPECT_EQ(lifted.symbolView, view->lastTile);
    EXPECT_FALSE(board.getSymbolAt(6, 6));
    put("a", 6, 8);
    // The lifted (6, 6) left the list, (6, 7) moved up and the new tile joined at the end.
    EXPECT_EQ(board.unsubmittedPlayerCellsPositions(), (Board::CellList{{7, 6}, {8, 6}}));

    view->press(6, 8, true);
    // Adds nothing to heard: a letter that is not one of this turn's tiles can't be lifted, even
    // when the view reports a press on it.
    view->press(2, 2);  // an older letter
    EXPECT_EQ(heard,
              (std::vector<std::string>{BoardEventType::PRESS_SYMBOL_ON_BOARD, BoardEventType::TAP_SYMBOL_ON_BOARD}));
    EXPECT_EQ(board.getSymbolAt(2, 2), "o");

    board.removeUnsubmittedPlayerSymbols();
    EXPECT_TRUE(board.unsubmittedPlayerCellsPositions().empty());
    EXPECT_FALSE(board.getSymbolAt(6, 7));
    // The tiles lifted from (6, 6) and (6, 8) cause no removal call, since the view gave them up
    // itself.
    EXPECT_EQ(view->callsStartingWith("remove"), (std::vector<std::string>{"remove 6 7"}));
}

TEST_F(BoardTest, ASubmitWithoutTilesIsAPassAndOtherwiseTheMoveCheckOfThisTurnsTiles)
{
    rules.lay(6, 5, "cat");
    board.initialize();
    const auto pass = board.submitPlayerSymbols();
    EXPECT_EQ(pass.problemType(), intellect::BoardValidationProblem::PASS);
    EXPECT_EQ(pass.numSymbols(), 0);

    put("s", 6, 8);
    // Only the word completed by this turn's "s" is listed; the older "cat" inside it is not.
    const auto move = board.submitPlayerSymbols();
    EXPECT_EQ(move.problemType(), intellect::BoardValidationProblem::NONE);
    ASSERT_EQ(move.correctWords().size(), 1u);
    EXPECT_EQ(move.correctWords()[0].value(), "cats");
}

TEST_F(BoardTest, ThePreviewCountsEachRunOnceWithItsMultipliers)
{
    board.initialize();
    // A cell's score sums its part in each run through it. In the last case "t" earns 1 * 2 across
    // and 1 down, so 3, the old "c" earns 3 * 2 on its blue 2, and 2 + 3 + 6 gives the total of
    // 11.
    const struct {
        const char* name;
        std::vector<std::string> laid;  // letters already on the board: "row column letter"
        std::vector<std::string> placed;
        int total;
        // Keyed by row, then column; an entry holds the cell's score, then whether a red and
        // whether a blue multiplier marks it.
        board::UserScorePlan plan;
    } cases[] = {
        {"a lone e on the red 2 centre", {}, {"6 6 e"}, 2, {{6, {{6, {2, true, false}}}}}},
        {"a lone d on a blue 2", {}, {"5 5 d"}, 4, {{5, {{5, {4, false, true}}}}}},
        {"at counted once", {}, {"6 6 a", "6 7 t"}, 4, {{6, {{6, {2, true, false}}, {7, {2, true, false}}}}}},
        {"a cross run through an old letter",
         {"7 7 c"},
         {"6 6 a", "6 7 t"},
         11,
         {{6, {{6, {2, true, false}}, {7, {3, true, false}}}}, {7, {{7, {6, false, true}}}}}},
    };
    for (const auto& c : cases) {
        // The letters live in rules.board and this turn's tiles in the board, so both are reset
        // before the next case.
        rules.board.reset();
        board.reset();
        // Row and column are one digit each, so a case can't use 10 to 12; the letters start at
        // index 4.
        for (const auto& laid : c.laid) rules.lay(laid[0] - '0', laid[2] - '0', laid.substr(4));
        for (const auto& placed : c.placed) put(placed.substr(4), placed[0] - '0', placed[2] - '0');
        // A lone tile is priced as a run of its own, but once two tiles form "at" their one-letter
        // columns add nothing.
        EXPECT_EQ(board.drawUserScorePlan(), c.total) << c.name;
        EXPECT_EQ(view->lastPlan, c.plan) << c.name;
    }
}

// The preview and the score a move earns are priced by one rule; for a move the check accepts,
// the preview shows exactly what the move will add to the player's score.
TEST_F(BoardTest, ThePreviewOfAnAcceptedMoveIsTheScoreItEarns)
{
    board.initialize();
    // Red multipliers apply to each word through their cell and multiply together; blue ones apply
    // to their letter alone. Older letters count with their multipliers too. For "example" the
    // letters give 1 + 8 + 2 + 3 + 3 + 1 + 1 = 19, and the two red 3s make it 171.
    const struct {
        const char* name;
        std::vector<std::string> laid;  // "row column letters", along the row
        std::vector<std::string> placed;
        int score;
    } cases[] = {
        {"a first word over the red 2 centre", {}, {"6 5 c", "6 6 a", "6 7 t"}, (3 + 1 + 1) * 2},
        {"plain cells only", {"8 6 o"}, {"8 5 t"}, 1 + 1},
        {"one tile, a word each way", {"6 5 a", "5 6 a"}, {"6 6 t"}, (1 + 1) * 2 * 2},
        {"a cross word onto an old letter on a blue 2", {"7 7 c"}, {"6 6 a", "6 7 t"}, (1 + 1) * 2 + 1 + 3 * 2},
        {"two red 3s and a blue 2 under one word",
         {"0 6 e"},
         {"0 0 e", "0 1 x", "0 2 a", "0 3 m", "0 4 p", "0 5 l"},
         (1 + 8 + 1 * 2 + 3 + 3 + 1 + 1) * 3 * 3},
        {"a blank, worth nothing, on a blue 2", {"5 6 t"}, {"5 4 c", "5 5 *"}, 3 + 0 * 2 + 1},
    };
    for (const auto& c : cases) {
        rules.board.reset();
        board.reset();
        for (const auto& laid : c.laid) rules.lay(laid[0] - '0', laid[2] - '0', laid.substr(4));
        for (const auto& placed : c.placed) put(placed.substr(4), placed[0] - '0', placed[2] - '0');
        const int preview = board.drawUserScorePlan();
        const auto move = board.submitPlayerSymbols();
        // A first word touches no older letter, so the check reports NO_PERMANENT_SYMBOLS; the
        // move still counts as accepted when it covers the centre.
        const bool accepted =
            move.isCorrectWord() && (move.problemType() == intellect::BoardValidationProblem::NONE ||
                                     (move.problemType() == intellect::BoardValidationProblem::NO_PERMANENT_SYMBOLS &&
                                      move.isOverlapBoardCenter()));
        ASSERT_TRUE(accepted) << c.name;
        int earned = 0;
        // There is one entry for each word formed, so cross words are part of the sum.
        for (const Word& word : move.correctWords()) earned += word.cost();
        EXPECT_EQ(earned, c.score) << c.name;
        EXPECT_EQ(preview, earned) << c.name;
    }
}

TEST_F(BoardTest, MovesAreHighlightedByWhoLaidWhatAndReportTheirEndAfterTheirBlinks)
{
    rules.lay(7, 6, "d");
    board.initialize();
    // The result, 3, matches the tiles laid. They reach the view at once, while the highlight and
    // the score wait: not yet there at 0.55 s, there at 0.65 s.
    EXPECT_EQ(board.applyOpponentWord(Word("cat", 6, 5, true, std::nullopt, 10), true), 3);
    EXPECT_EQ(view->callsStartingWith("update"),
              (std::vector<std::string>{"update 6 5 animated", "update 6 6 animated", "update 6 7 animated"}));
    EXPECT_TRUE(view->callsStartingWith("color").empty());
    advance(0.55);
    EXPECT_TRUE(view->callsStartingWith("highlight").empty());
    advance(0.1);
    EXPECT_EQ(view->callsStartingWith("highlight"),
              (std::vector<std::string>{"highlight 6 5 red", "highlight 6 6 red", "highlight 6 7 red"}));
    // The score starts at the letter with index length / 2: column 6 for "cat", column 7 for
    // "cats" and row 7 for "to" below.
    EXPECT_EQ(view->calls.back(), "score 6 6 10 opponent");
    advance(1.5);
    EXPECT_EQ(completions(), 1);

    // The player's word through the opponent's tiles keeps them red.
    view->calls.clear();
    put("s", 6, 8);
    // There is no wait here, unlike for the opponent: the highlights are already recorded when the
    // call returns.
    board.showSubmitAnimation({Word("cats", 6, 5, true, std::nullopt, 12)});
    EXPECT_EQ(view->callsStartingWith("highlight"),
              (std::vector<std::string>{"highlight 6 5 red", "highlight 6 6 red", "highlight 6 7 red",
                                        "highlight 6 8 blue"}));
    EXPECT_EQ(view->callsStartingWith("score"), (std::vector<std::string>{"score 6 7 12 user"}));
    advance(1.65);
    EXPECT_EQ(completions(), 1);
    advance(0.1);
    EXPECT_EQ(completions(), 2);

    // The opponent's next word freezes its former tiles blue and flies its price, cross words counted once.
    view->calls.clear();
    // "to" hangs down from the "t" of "cat" and lays one new tile at (7, 7), which also forms "do"
    // with the old "d". The price shown is 5 + 3 = 8, and (7, 7) is highlighted once although both
    // words hold it.
    board.applyOpponentWord(
        Word("to", 6, 7, false, std::nullopt, 5, std::vector<Word>{Word("do", 7, 6, true, std::nullopt, 3)}), true);
    advance(0.6);
    EXPECT_EQ(view->callsStartingWith("freeze"),
              (std::vector<std::string>{"freeze 6 5 blue", "freeze 6 6 blue", "freeze 6 7 blue"}));
    EXPECT_EQ(view->callsStartingWith("highlight"),
              (std::vector<std::string>{"highlight 6 7 blue", "highlight 7 7 red", "highlight 7 6 blue"}));
    EXPECT_EQ(view->callsStartingWith("score"), (std::vector<std::string>{"score 7 7 8 opponent"}));
    // Counted from applyOpponentWord, 0.6 + 1.05 = 1.65 s is too early for the end and 1.75 s is
    // enough, the same bounds as for the player's word above.
    advance(1.05);
    EXPECT_EQ(completions(), 2);
    advance(0.1);
    EXPECT_EQ(completions(), 3);

    const auto saved = nlohmann::json::parse(board.serializeToJSON());
    EXPECT_EQ(saved[6][8], (nlohmann::json{{"value", "s"}, {"owner", "user"}}));
    EXPECT_EQ(saved[7][7], (nlohmann::json{{"value", "o"}, {"owner", "opponent"}}));
    // A frozen tile is saved without an owner; the tiles of each side's latest move still carry
    // theirs.
    EXPECT_EQ(saved[6][5], (nlohmann::json{{"value", "c"}}));
    // A row is cut after its last letter: one in column 7 makes eight entries.
    EXPECT_EQ(saved[7].size(), 8u);
}

TEST_F(BoardTest, ARestoredBoardKnowsTheLatestMovesAndANewGameForgetsThem)
{
    const auto stored = nlohmann::json::parse(R"([[],[],[],[],[],[],
        [null,null,null,null,null,{"value":"c","owner":"opponent"},{"value":"a","owner":"opponent"},{"value":"t","owner":"user"}]])");
    board::BoardData data(13, 13, support::game::shippedSettings().getMultiplierSchemeById("0"), stored);
    intellect::BoardUtility utility(data, rules.dictionary);
    Board restored(view, sound, utility, bus, data, 50, 50);
    restored.initialize();
    // initialize moves the owners out of the data into the board's own record of the latest moves,
    // so the cell reads NONE while serializeToJSON still writes the owner.
    EXPECT_EQ(data.at(6, 5).owner(), board::cell::CellOwnerType::NONE);
    EXPECT_EQ(restored.serializeToJSON(),
              R"([[],[],[],[],[],[],[null,null,null,null,null,{"value":"c","owner":"opponent"},)"
              R"({"value":"a","owner":"opponent"},{"value":"t","owner":"user"}],[],[],[],[],[],[]])");
    restored.applyOpponentWord(Word("to", 6, 7, false, std::nullopt, 2), true);
    advance(0.6);
    // The player's "t" is not frozen, since an opponent's move retires only the opponent's
    // previous tiles.
    EXPECT_EQ(view->callsStartingWith("freeze"), (std::vector<std::string>{"freeze 6 5 blue", "freeze 6 6 blue"}));

    data.reset();
    restored.reset();
    EXPECT_EQ(restored.serializeToJSON(), "[[],[],[],[],[],[],[],[],[],[],[],[],[]]");
}

TEST_F(BoardTest, ANewGameDropsTheOldGamesPendingSteps)
{
    board.initialize();
    board.applyOpponentWord(Word("cat", 6, 5, true, std::nullopt, 10), true);
    // Falls inside the wait before the highlight, so a step that survived the reset would mark
    // cells of the next game.
    board.reset();
    advance(3);
    EXPECT_TRUE(view->callsStartingWith("highlight").empty());
    EXPECT_EQ(completions(), 0);

    put("a", 6, 6);
    // This time the highlight has already begun; what the resets must stop is the event at its
    // end, which would come well within the 3 s.
    board.showSubmitAnimation({Word("at", 6, 6, true, std::nullopt, 4)});
    rules.board.reset();
    board.reset();
    advance(3);
    EXPECT_EQ(completions(), 0);
}
