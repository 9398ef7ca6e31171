/*
 * Plays whole turns against a game controller inside a simulated world and checks the order of its
 * log entries, its scores, its saves and its analytics calls. Apart from the two tests of fresh
 * deals, each test describes a position and hands it to continued(), which stores it, starts the
 * controller and clears the log, so that later log expectations cover only the moves made by the
 * test. Moves are then made through the rack, the board view and the controller, and simulated
 * time is run on with advance() or settle(). The id of the current game play is global, so a test
 * that needs an earlier value has to copy it or look it up in the analytics calls.
 */
#include "game/gameplay/controller/GamePlayController.h"

#include "game/gameplay/controller/GameEndType.h"
#include "setting/GameConstants.h"
#include "support/game/GameplayPosition.h"
#include "support/game/GameplayWorld.h"

#include <gtest/gtest.h>

#include <sstream>

using game::gameplay::controller::GameEndType;
using support::game::GameplayPosition;
using support::game::GameplayWorld;

namespace {

// The id of the last game play that analytics heard begin.
std::string lastBeganPlay(const std::vector<std::string>& calls)
{
    // The trailing space is part of the prefix, so the id starts right at begin.size() and runs to
    // the next space: "beginGamePlay abc 0 new" gives "abc".
    const std::string begin = "beginGamePlay ";
    // Searched from the back, because a world that has begun several games holds several such
    // calls and the newest one counts.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        if (call->rfind(begin, 0) == 0) return call->substr(begin.size(), call->find(' ', begin.size()) - begin.size());
    // No game has begun, so there is no id to give.
    return {};
}

// The words the player may lay in continued(). "cat", "at" and "do" are in it, while "ct", "cd"
// and "ao" are left out on purpose of the rejection test, which needs them to be refused.
const std::vector<std::string> USER_WORDS = {"as",  "at", "act", "cat", "cats", "do",
                                             "dog", "go", "ox",  "so",  "ta",   "to"};

// A game restored from the position and started, as "continue" on the intro does.
std::unique_ptr<GameplayWorld> continued(const GameplayPosition& position,
                                         const std::vector<std::string>& opponentWords = {"zz"})
{
    // With the default opponent word "zz" and racks without a z, the opponent finds nothing to lay
    // and passes, which keeps the tests of the player's side predictable.
    auto world = std::make_unique<GameplayWorld>(7, USER_WORDS, opponentWords);
    // The text must be in storage before start(), since the restored flag is already set when
    // start() returns.
    world->store(position.text());
    world->start();
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(world->controller->initedWithRestoreData());
    world->controller->initialize();
    // Drops what starting and initializing logged, so a test can compare the log with the exact
    // list of entries its own moves cause.
    world->log.clear();
    return world;
}

// Looks only at the last two slots, joined in that order: a rack ending in "a", "t" asks the
// dictionary for "at". A word elsewhere in the rack does not count. The size test comes first
// because it guards both indexes.
bool holdsUserWord(const GameplayWorld& world, const std::vector<std::string>& rack)
{
    return rack.size() == 6 && world.dictionary.doYouHaveUserWord(rack[4] + rack[5]);
}

// "row column letter"
void placeTile(GameplayWorld& world, const std::string& tile)
{
    // "6 5 c" becomes row 6, column 5, letter c. Note that place() takes the letter first.
    std::istringstream in(tile);
    int row = 0, column = 0;
    std::string letter;
    in >> row >> column >> letter;
    world.place(letter, row, column);
}

// The lock or unlock the buttons were left in.
std::string buttons(const GameplayWorld& world)
{
    // Read from the back, so the first match is the state that still holds; messages and other
    // entries in between are skipped.
    for (auto it = world.log.rbegin(); it != world.log.rend(); ++it)
        if (*it == "lock" || *it == "unlock") return *it;
    // Neither was logged. The empty text equals neither "lock" nor "unlock", so a comparison with
    // one of them fails.
    return "";
}

}  // namespace

// Starting deals only the player's six tiles, which leaves 94, and writes no save. Choosing a
// difficulty with an opponent deals six more, which leaves 88, and writes the first save.
TEST(GamePlayControllerTest, TheFirstDealLeaves94TilesAndTheOpponentsDraw88AndTheGameIsSavedAtOnce)
{
    GameplayWorld world;
    auto& controller = world.start();
    EXPECT_FALSE(controller.initedWithRestoreData());
    EXPECT_EQ(controller.fundLength(), 94);
    EXPECT_TRUE(holdsUserWord(world, world.rack().symbols()));
    EXPECT_EQ(world.sound->played.front(), "backgroundMusic 0 0.5 -1");
    EXPECT_EQ(world.storage->writesOf(setting::StorageItemKey::PROGRESS), 0);

    world.newGame(2);
    EXPECT_EQ(controller.fundLength(), 88);
    ASSERT_NE(controller.opponent(), nullptr);
    EXPECT_EQ(controller.opponent()->numSymbols(), 6);
    // "*" is the blank tile, which the opponent must not be dealt.
    for (const auto& tile : controller.opponent()->symbols()) EXPECT_NE(tile, "*");
    EXPECT_EQ(world.log, (std::vector<std::string>{"difficulty 2"}));
    // The analytics expectation below is built from this same id, so an empty id would match there
    // unnoticed. The length check rules that out.
    EXPECT_EQ(setting::GameConstants::CURRENT_GAMEPLAY_ID.size(), 36u);
    EXPECT_EQ(world.analytics->calls(),
              (std::vector<std::string>{"beginSession",
                                        "beginGamePlay " + setting::GameConstants::CURRENT_GAMEPLAY_ID + " 0 new"}));
    // Fatal, because the next line dereferences the stored text, which is there only if a save was
    // written.
    ASSERT_EQ(world.storage->writesOf(setting::StorageItemKey::PROGRESS), 1);
    const std::string saved = *world.stored();
    // Compared as raw text, including the blank before the colon, so a change in the spacing of
    // the save breaks this as much as a change in its content.
    EXPECT_NE(saved.find("\"opponent\" :{\"score\":0,"), std::string::npos);
    // An untouched board is saved as one empty array for each row, and the difficulty is saved as
    // text, not as a number.
    EXPECT_NE(saved.find("\"board\" :[[],[],[],[],[],[],[],[],[],[],[],[],[]],\"difficulty\":\"2\"}"),
              std::string::npos);
}

TEST(GamePlayControllerTest, ANewGameAfterAResetDealsAnewAndTheKeptOpponentPlaysTheNewDifficulty)
{
    GameplayWorld world;
    world.start();
    world.newGame(1);
    // A copy, because the second newGame() overwrites the global id.
    const std::string firstGamePlay = setting::GameConstants::CURRENT_GAMEPLAY_ID;
    world.newGame(3);
    auto& controller = *world.controller;
    EXPECT_NE(setting::GameConstants::CURRENT_GAMEPLAY_ID, firstGamePlay);
    EXPECT_EQ(controller.difficulty(), 3);
    // The tiles of the first game must be back in the fund before the second deal. Without that,
    // twelve more tiles would be gone and 88 could not come out again.
    EXPECT_EQ(controller.fundLength(), 88);
    EXPECT_TRUE(holdsUserWord(world, world.rack().symbols()));
    EXPECT_EQ(controller.opponent()->numSymbols(), 6);
    for (const auto& tile : controller.opponent()->symbols()) EXPECT_NE(tile, "*");
    EXPECT_EQ(controller.userScore(), 0);
    // One save for each of the two new games.
    EXPECT_EQ(world.storage->writesOf(setting::StorageItemKey::PROGRESS), 2);
}

// One world serves all the moves, so the tiles are recalled after each rejection. The accepted
// "cat" in the middle separates the rules for the first word from those for later ones.
TEST(GamePlayControllerTest, EachRejectedMoveUnlocksFirstThenShowsItsMessageAndLeavesTheTiles)
{
    GameplayPosition first;
    // With both scores at zero, a score above zero later on can only come from the word that was
    // accepted.
    first.userScore = first.opponentScore = 0;
    first.userBag = {"c", "a", "t", "d", "o", "g"};
    first.opponentBag = {"e", "e", "e", "e", "e", "e"};
    auto world = continued(first);
    const struct {
        const char* name;
        std::vector<std::string> tiles;  // "row column letter"
        std::string text;
    } firstMoves[] = {
        {"a pass before any word", {}, "You need to place a word in the middle of the board. "},
        {"a word away from the centre",
         {"2 2 c", "2 3 a", "2 4 t"},
         "You need to place a word in the middle of the board. "},
        {"no word, lower case on the first move", {"6 6 c", "6 7 t"}, "Incorrect word: ct"},
        {"a gap", {"6 6 c", "6 8 t"}, "Your word can't have gaps."},
    };
    // The log is cleared after the tiles are placed, so it holds only what submitWord() itself
    // caused.
    const auto play = [&](const std::vector<std::string>& tiles) {
        for (const auto& tile : tiles) placeTile(*world, tile);
        world->log.clear();
        world->controller->submitWord();
    };
    // Each rejection must free the buttons before its message shows, hence "unlock" ahead of
    // "message".
    for (const auto& c : firstMoves) {
        play(c.tiles);
        EXPECT_EQ(world->log, (std::vector<std::string>{"lock", "unlock", "message dialogpaneltype.on_button"}))
            << c.name;
        EXPECT_EQ(world->lastMessage(), c.text) << c.name;
        // Counted before the recall, to show that a rejected word stays on the board: the gap case
        // still has its two tiles there.
        EXPECT_EQ(world->controller->numUnsubmittedSymbols(), static_cast<int>(c.tiles.size())) << c.name;
        // Brings the tiles home, otherwise the next case would be judged together with the letters
        // of this one.
        world->controller->recallFromBoardToBag();
    }

    // Row 6, columns 5 to 7, covers the centre cell 6,6. An accepted word logs "submit starts" in
    // place of "unlock", so the buttons stay locked while the turn runs.
    play({"6 5 c", "6 6 a", "6 7 t"});
    EXPECT_EQ(world->log, (std::vector<std::string>{"lock", "submit starts"}));
    // Runs the opponent's turn to its end as well. Its rack holds only e's and its dictionary only
    // "zz", so it passes and leaves "cat" alone on the board.
    ASSERT_TRUE(world->settle());
    EXPECT_GT(world->controller->userScore(), 0);

    // These moves build on "cat" in row 6. A d at 7,5 stands below the c and makes "CD"; with an o
    // beside it, "do" is a word, but the columns read "CD" and "AO", so both are named. The "do"
    // in row 10 is a word too and fails only because it touches nothing.
    const struct {
        const char* name;
        std::vector<std::string> tiles;
        std::string text;
    } laterMoves[] = {
        {"one word that is none", {"7 5 d"}, "Incorrect word: CD"},
        {"two words that are none", {"7 5 d", "7 6 o"}, "Incorrect words: CD, AO"},
        {"not connected", {"10 0 d", "10 1 o"}, "Your word should be connected to symbols on the board."},
    };
    for (const auto& c : laterMoves) {
        play(c.tiles);
        EXPECT_EQ(world->log, (std::vector<std::string>{"lock", "unlock", "message dialogpaneltype.on_button"}))
            << c.name;
        EXPECT_EQ(world->lastMessage(), c.text) << c.name;
        world->controller->recallFromBoardToBag();
    }
    // Submitting without tiles is no mistake once a word lies on the board. It asks for
    // confirmation, with two buttons instead of one.
    play({});
    EXPECT_EQ(world->log, (std::vector<std::string>{"lock", "unlock", "message dialogpaneltype.yes_no_buttons"}));
    EXPECT_EQ(world->lastMessage(), "Are you sure you want to pass?");
    world->answer(false);
    // Declining keeps the turn with the player: three seconds later the closing of the question is
    // still the last entry.
    world->advance(3000);
    EXPECT_EQ(world->log.back(), "closed no");

    // In practice there is no opponent to pass the turn to, so an empty submit is refused outright
    // instead of being offered as a pass.
    GameplayPosition practice = first;
    practice.difficulty = 0;
    auto solo = continued(practice);
    solo->controller->submitWord();
    EXPECT_EQ(solo->lastMessage(), "You need to create a word.");
}

// Each case starts one move before the end and makes that move, either the word "cat" or a
// confirmed pass. The table then states which reason ends the game, how the buttons are left and
// how often the opponent still had its turn.
TEST(GamePlayControllerTest, EveryEndReasonComesAtItsPointOfTheTurnFlow)
{
    // "at" lies at row 10, columns 5 and 6; a "c" before it makes "cat".
    const auto endGame = [](GameplayPosition position, const std::vector<std::string>& opponentWords, bool pass) {
        // The position is taken by value, so adding "at" does not alter the copy in the table that
        // the checks below read.
        position.board.push_back({10, 5, "at", ""});
        auto world = continued(position, opponentWords);
        if (pass) {
            world->controller->submitWord();
            world->answer(true);
        } else {
            // The c completes "cat" and is the player's last tile where the rack holds nothing
            // else.
            world->place("c", 10, 4);
            world->controller->submitWord();
        }
        world->settle();
        return world;
    };
    GameplayPosition lastTile;
    lastTile.userBag = {"c"};
    lastTile.opponentBag = {"d", "o", "g", "e", "e", "e"};
    // With nothing in the fund the rack cannot be refilled, so one word is enough to empty it.
    lastTile.fund = std::vector<std::string>{};
    // Both variants are copied after the fund was emptied, so they share that condition.
    GameplayPosition practice = lastTile;
    practice.difficulty = 0;
    GameplayPosition emptyOpponent = lastTile;
    // The spare e keeps the player's rack from running empty, which leaves the opponent's empty
    // rack as the only cause of the end.
    emptyOpponent.userBag = {"c", "e"};
    emptyOpponent.opponentBag = {};

    const struct {
        const char* name;
        GameplayPosition position;
        std::vector<std::string> opponentWords;
        bool pass;
        int reason;
        std::string buttons;
        // Counted by the "closed no" entries, which the opponent's thinking message leaves when it
        // closes. The player's confirmed pass does not add to them, as the last case with its 0
        // shows.
        int opponentTurns;
        bool opponentScored = false;
    } cases[] = {
        {"practice, the last tile played", practice, {"zz"}, false, GameEndType::SOLO_MODE, "lock", 0},
        {"the player's rack empty, the opponent plays once",
         lastTile,
         {"to"},
         false,
         GameEndType::OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES,
         "unlock",
         1,
         true},
        {"the player's rack empty, the opponent passes once",
         lastTile,
         {"zz"},
         false,
         GameEndType::OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES,
         "unlock",
         1},
        {"a word while the opponent has no tiles",
         emptyOpponent,
         {"zz"},
         false,
         GameEndType::USER_TURNED_AFTER_OPPENT_HAS_NO_TILES,
         "lock",
         0},
        {"a pass while the opponent has no tiles",
         emptyOpponent,
         {"zz"},
         true,
         GameEndType::USER_TURNED_AFTER_OPPENT_HAS_NO_TILES,
         "unlock",
         0},
    };
    for (const auto& c : cases) {
        auto world = endGame(c.position, c.opponentWords, c.pass);
        // Fatal, because front() below needs an entry. It also holds the controller to reporting
        // the end just once.
        ASSERT_EQ(world->ends.size(), 1u) << c.name;
        const auto& end = world->ends.front();
        EXPECT_EQ(end.reason, c.reason) << c.name;
        EXPECT_EQ(end.difficulty, c.position.difficulty) << c.name;
        EXPECT_EQ(end.userScore, world->controller->userScore()) << c.name;
        // Practice reports -1 in place of an opponent's score.
        EXPECT_EQ(end.opponentScore, c.position.difficulty == 0 ? -1 : world->controller->opponentScore()) << c.name;
        EXPECT_EQ(buttons(*world), c.buttons) << c.name;
        EXPECT_EQ(std::count(world->log.begin(), world->log.end(), "closed no"), c.opponentTurns) << c.name;
        // Nothing may be logged after the end, neither a late unlock nor another message.
        EXPECT_EQ(world->log.back(), "end " + std::to_string(c.reason)) << c.name;
        EXPECT_EQ(world->controller->opponentScore() > c.position.opponentScore, c.opponentScored) << c.name;
        // The save is gone once the game has ended, so a finished game cannot be continued.
        EXPECT_FALSE(world->stored()) << c.name;
        EXPECT_EQ(world->sound->played.back(), "gameOver") << c.name;
        // The -1 of practice is raised to 0, so a practice game needs more than 0 points to
        // succeed. The comparison is strict, so equal scores fail.
        const std::string state = end.userScore > std::max(end.opponentScore, 0) ? "Succeeded" : "Failed";
        EXPECT_EQ(world->analytics->calls().back(), "endSession") << c.name;
        // The end of the game play is reported just before the end of the session, hence the last
        // but one call. Its id is taken from the matching begin call, because the global id is
        // already empty here.
        EXPECT_EQ(world->analytics->calls()[world->analytics->calls().size() - 2],
                  "endGamePlay " + lastBeganPlay(world->analytics->calls()) + " 0 " + std::to_string(end.userScore) +
                      " " + state)
            << c.name;
        EXPECT_EQ(setting::GameConstants::CURRENT_GAMEPLAY_ID, "") << "an ended play is not current";
    }
}

// The game ends when both sides pass in succession, and the reason names the side that passed
// second. A word laid in between breaks the succession.
TEST(GamePlayControllerTest, BothPassMarksEndTheGameOnTheSideThatSetTheSecond)
{
    GameplayPosition position;
    position.userBag = {"c", "e", "e", "e", "e", "e"};
    position.opponentBag = {"o", "q", "q", "q", "q", "q"};
    // A fund of nothing but q's makes the drawn tiles useless, so whether a side can lay a word
    // depends only on the racks given here.
    position.fund = std::vector<std::string>(20, "q");
    position.board.push_back({10, 5, "at", ""});

    // A pass, the opponent's word, an exchange, the opponent's pass.
    auto world = continued(position, {"to"});
    world->controller->submitWord();
    world->answer(true);
    ASSERT_TRUE(world->settle());
    // The score has risen above the 10 it began with, so the opponent laid "to" by putting its o
    // to the t of "at". That is why the player's first pass did not end the game.
    EXPECT_GT(world->controller->opponentScore(), 10);
    world->controller->startExchange();
    // The exchange counts as the player's pass. The opponent has no o left for "to" and passes as
    // well, which ends the game on its side.
    world->rack().select(1);
    world->controller->submitExchange();
    ASSERT_TRUE(world->settle());
    ASSERT_EQ(world->ends.size(), 1u);
    EXPECT_EQ(world->ends[0].reason, GameEndType::OPPONENT_PASSED_AFTER_USER_PASSED);
    EXPECT_EQ(buttons(*world), "unlock");

    // A word, the opponent's pass, a confirmed pass.
    auto again = continued(position, {"zz"});
    again->place("c", 10, 4);
    again->controller->submitWord();
    ASSERT_TRUE(again->settle());
    // The opponent has passed, but the player's turn before it was a word, so the game goes on.
    EXPECT_TRUE(again->ends.empty());
    again->controller->submitWord();
    again->answer(true);
    // Checked without running the clock: the confirmed pass ends the game at once.
    ASSERT_EQ(again->ends.size(), 1u);
    EXPECT_EQ(again->ends[0].reason, GameEndType::USER_PASSED_AFTER_OPPENT_PASSED);
}

// The player passes against an empty rack, which ends the game without any points being added. The
// 10 in the report is the score the position began with.
TEST(GamePlayControllerTest, ATieIsReportedAsFailed)
{
    GameplayPosition position;
    position.userBag = {"e"};
    position.opponentBag = {};
    position.fund = std::vector<std::string>{};
    auto world = continued(position);
    world->controller->submitWord();
    world->answer(true);
    ASSERT_EQ(world->ends.size(), 1u);
    EXPECT_EQ(world->analytics->calls()[world->analytics->calls().size() - 2],
              "endGamePlay " + lastBeganPlay(world->analytics->calls()) + " 0 10 Failed");
}

// A refused exchange must unlock the buttons, leave exchange mode and keep the fund as it was, and
// it must not cost the player the turn.
TEST(GamePlayControllerTest, AnExchangeThatCannotTakePlaceGivesTheTurnBack)
{
    GameplayPosition position;
    position.userBag = {"c", "e", "e", "e", "e", "e"};
    // A single tile makes two selected tiles the smallest exchange the fund cannot serve.
    position.fund = std::vector<std::string>{"e"};
    const struct {
        const char* name;
        std::vector<int> selected;
    } cases[] = {{"nothing selected", {}}, {"more selected than the fund holds", {0, 1}}};
    for (const auto& c : cases) {
        auto world = continued(position);
        world->controller->startExchange();
        for (int slot : c.selected) world->rack().select(slot);
        world->controller->submitExchange();
        EXPECT_EQ(world->log, (std::vector<std::string>{"lock", "unlock"})) << c.name;
        EXPECT_FALSE(world->rack().exchanging()) << c.name;
        EXPECT_EQ(world->rack().calls.back(), "submitExchange none") << c.name;
        // Five seconds are more than enough for an opponent's turn to show up, so an unchanged log
        // means none was set going.
        world->advance(5000);
        EXPECT_EQ(world->log.size(), 2u) << c.name;
        EXPECT_EQ(world->controller->fundLength(), 1) << c.name;
    }
}

TEST(GamePlayControllerTest, CancellingAnExchangeChangesNothingAndTheOpponentWaits)
{
    GameplayPosition position;
    position.userBag = {"c", "e", "e", "e", "e", "e"};
    auto world = continued(position);
    world->controller->startExchange();
    world->rack().select(0);
    world->controller->cancelExchange();
    world->advance(5000);
    // Not even a lock is logged, because the log was emptied in continued() and cancelling adds
    // nothing.
    EXPECT_TRUE(world->log.empty());
    // Compares the order as well, so the selected tile must still be in its slot.
    EXPECT_EQ(world->rack().symbols(), position.userBag);
}

// A turn runs in timed steps, and a restart can come during each of them. Whatever is still
// waiting from the old game must then neither log, draw, place tiles nor score in the new one.
TEST(GamePlayControllerTest, ANewGameHearsNothingOfATurnTheOldOneLeftPending)
{
    GameplayPosition position;
    position.userBag = {"c", "e", "e", "e", "e", "e"};
    // The o lets the opponent lay "to", so the cases that stop in its turn really have flying
    // tiles and a highlight to interrupt.
    position.opponentBag = {"o", "e", "e", "e", "e", "e"};
    position.board.push_back({10, 5, "at", ""});
    // How far each turn is let run before the restart.
    const struct {
        const char* name;
        bool exchange;
        // Counted from the submit, so each value covers all the steps before it: 3300 includes the
        // player's highlight and the thinking delay.
        int ms;
    } cases[] = {
        {"the player's highlight", false, 500},
        {"the thinking delay", false, 2500},
        {"the opponent's tiles flying in", false, 3300},
        {"the opponent's highlight", false, 4000},
        {"the exchange", true, 700},
        {"the thinking delay after an exchange", true, 2000},
    };
    for (const auto& c : cases) {
        auto world = continued(position, {"to"});
        if (c.exchange) {
            world->controller->startExchange();
            world->rack().select(1);
            world->controller->submitExchange();
        } else {
            world->place("c", 10, 4);
            world->controller->submitWord();
        }
        world->advance(c.ms);
        // Proves that the turn is still running at this moment. If the timings changed and the
        // turn were already over, the case would restart an idle game and test nothing.
        ASSERT_TRUE(world->locked) << c.name;
        world->newGame(2);
        world->log.clear();
        // Taken after newGame(), whose own drawing is allowed; only calls made from here on would
        // come from the old turn.
        const auto boardCalls = world->boardView().calls.size();
        // Longer than any old step could still have to run.
        world->advance(10000);
        EXPECT_TRUE(world->log.empty()) << c.name;
        EXPECT_EQ(world->boardView().calls.size(), boardCalls) << c.name;
        EXPECT_EQ(world->controller->board().numOccupiedCells(), 0) << c.name;
        EXPECT_EQ(world->controller->fundLength(), 88) << c.name;
        EXPECT_EQ(world->controller->opponentScore(), 0) << c.name;
    }
}

// The thinking message must close between 950 and 1050 ms after the confirmed pass, exactly once
// in each turn. A close handler left over from an earlier turn would make the count grow by more
// than one.
TEST(GamePlayControllerTest, EachOpponentTurnClosesItsMessageOnceAndThenLaysItsWord)
{
    GameplayPosition position;
    position.userBag = {"c", "e", "e", "e", "e", "e"};
    position.opponentBag = {"o", "e", "e", "e", "e", "e"};
    position.board.push_back({10, 5, "at", ""});
    auto world = continued(position, {"to"});
    for (int turn = 0; turn < 3; ++turn) {
        world->controller->submitWord();
        world->answer(true);
        world->advance(950);
        EXPECT_EQ(world->messages.back().text, "Bob is thinking...");
        EXPECT_TRUE(world->messages.back().opponent);
        // One close for each finished turn so far; the current message is still open.
        EXPECT_EQ(std::count(world->log.begin(), world->log.end(), "closed no"), turn);
        // Remembered before the tick, so that the one update added by the laid word can be told
        // from earlier drawing.
        const auto laid = world->boardView().callsStartingWith("update").size();
        world->advance(100);
        EXPECT_EQ(std::count(world->log.begin(), world->log.end(), "closed no"), turn + 1);
        // The word, when there is one, is laid in the same tick, after the message closed.
        if (turn == 0) {
            EXPECT_EQ(world->boardView().callsStartingWith("update").size(), laid + 1);
        }
        ASSERT_TRUE(world->settle());
        // The opponent may run out of words, and its pass right after the player's ends the game.
        // There is no further turn to play then.
        if (!world->ends.empty()) break;
    }
}

// A save is checked against the full set of tiles, so a tile counted twice or not at all after
// moving between rack, board and fund would show up as a validation warning.
TEST(GamePlayControllerTest, TheSaveCountsTheTilesWhereTheyAreAfterARejectedSubmitARecallAndAnExchange)
{
    GameplayPosition position;
    position.userBag = {"c", "d", "o", "e", "e", "e"};
    position.board.push_back({10, 5, "at", ""});
    auto world = continued(position);
    // The baseline, since initializing the game may already have written a save.
    const int saves = world->storage->writesOf(setting::StorageItemKey::PROGRESS);
    placeTile(*world, "12 0 d");
    placeTile(*world, "12 2 o");
    placeTile(*world, "12 4 e");
    world->controller->submitWord();
    EXPECT_EQ(world->lastMessage(), "Your word can't have gaps.");
    // Puts the three tiles back in the rack, where the exchange and the save after it have to find
    // them.
    world->controller->recallFromBoardToBag();
    world->controller->startExchange();
    world->rack().select(0);
    world->controller->submitExchange();
    ASSERT_TRUE(world->settle());
    EXPECT_EQ(world->env.countTraces("Warning :: Save Progress Error Validation"), 0);
    // The rejected submit and the recall write nothing; the exchange and the opponent's turn
    // together add one save.
    ASSERT_EQ(world->storage->writesOf(setting::StorageItemKey::PROGRESS), saves + 1);
    // The saved text equals the state after everything settled, so nothing changed behind the last
    // save.
    EXPECT_EQ(world->stored(), world->controller->serializeToJSON());
}

TEST(GamePlayControllerTest, TilesGoOnTheBoardOrHomeAndEveryMoveOfOneRefreshesThePreview)
{
    GameplayPosition position;
    position.userBag = {"c", "d", "o", "e", "e", "e"};
    position.board.push_back({10, 5, "at", ""});
    auto world = continued(position);
    auto& rack = world->rack();

    // Follows single tiles through drops on and off the board. Every drop adds an entry to drags,
    // even one that sends the tile home.
    rack.startDrag(rack.slotOf("d"));
    rack.dropAt(0, 0);  // above the board
    EXPECT_EQ(rack.calls.back(), "home");
    world->place("c", 10, 4);
    EXPECT_FALSE(rack.dragging());
    world->place("d", 10, 5);  // a taken cell
    EXPECT_EQ(rack.calls.back(), "home");
    // One entry each for the d dropped above the board, the c placed and the d refused. The last
    // two both count one tile, because the refused d never joined the c.
    ASSERT_EQ(world->drags.size(), 3u);
    EXPECT_EQ(world->drags[1].numUnsubmittedTiles, 1);
    // The c counts 3, the a 1 doubled and the t 1, so 6 in all.
    EXPECT_EQ(world->drags[1].unsubmittedScore, 3 + 1 * 2 + 1);  // cat, its a on a letter multiplier
    EXPECT_EQ(world->drags[2].numUnsubmittedTiles, 1);

    world->boardView().press(10, 4);
    EXPECT_EQ(world->sound->played.back(), "tilePickUp");
    EXPECT_EQ(world->boardView().lastTile->costResets, 1);
    EXPECT_TRUE(rack.dragging());
    // A tile picked up from the board leaves the preview at once, not only when it is dropped.
    EXPECT_EQ(world->drags.back().numUnsubmittedTiles, 0);
    rack.dropAt(world->cellCentre(11, 5).x, world->cellCentre(11, 5).y);
    EXPECT_EQ(world->controller->board().getSymbolAt(11, 5), "c");
    // With the extra argument the press is a tap, which sends the tile straight back to the rack
    // instead of starting a drag.
    world->boardView().press(11, 5, true);
    EXPECT_EQ(rack.calls.back(), "home tapped");
    EXPECT_EQ(rack.symbols().size(), 6u);

    world->place("o", 11, 6);
    world->controller->recallFromBoardToBag();
    // The recalled tile is driven home from the corner of its cell, not from the cell's centre
    // where it was dropped. The coordinates are cut to whole numbers to match the logged text.
    const auto corner = world->controller->board().getSymbolGlobalCoordsAt(11, 6);
    EXPECT_EQ(rack.calls.back(), "drive o from " + std::to_string(int(corner.x)) + "," + std::to_string(int(corner.y)));
    EXPECT_FALSE(world->controller->board().getSymbolAt(11, 6));
}
