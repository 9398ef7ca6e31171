/*
 * Checks that a saved game comes back as the same game and the same text, and that a save which
 * cannot be played is replaced by a new game with a logged reason. position() builds one
 * consistent game as JSON, and the tests store it, or a changed copy, before start(), which reads
 * it. A call to initialize() then writes the save again, which is what gets compared with the
 * golden text.
 */
#include "game/gameplay/controller/SavedGame.h"

#include "support/game/GameplayWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using nlohmann::json;
using support::game::GameplayWorld;

namespace {

// Binary mode keeps the bytes as they are on every platform, since the comparison is exact. A file
// that cannot be opened gives an empty string.
std::string golden()
{
    std::ifstream file(std::string(TAVVIX_SOURCE_DIR) + "/tests/game/gameplay/controller/saved_game_golden.json",
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Line ends after the text are cut off, because an editor may add one that the game never
    // writes.
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
    return content;
}

// A position of difficulty 2 with both latest moves, an older letter and a blank in the rack,
// written with blanks and members out of order, as another writer might.
json position()
{
    // The fund starts as the complete set from the shipped settings, and the tiles in use are
    // taken out, so the whole position adds up to 100 tiles.
    std::vector<std::string> fund =
        game::gameplay::bag::SymbolsCommonFund(support::game::shippedSettings().bag()).symbols();
    // Six tiles on the board and six in each rack make 18, which leaves 82 in the fund. A letter
    // added to a rack or the board below must be added here too, or the total no longer fits.
    const std::vector<std::string> used = {"c", "a", "t", "o", "p", "s", "c", "a", "*",
                                           "e", "r", "s", "d", "o", "g", "i", "n", "t"};
    // Removes one copy for each entry, so the two c's in the list take out two. Each tile must be
    // present, because erasing end() is undefined.
    for (const auto& tile : used) fund.erase(std::find(fund.begin(), fund.end(), tile));
    json board = json::array();
    for (int row = 0; row < 13; ++row) board.push_back(json::array());
    // The index in a row is the column, and null is an empty cell. Empty cells after the last
    // letter may be left out, as here, or written, as in row 8. This s has no owner, so it belongs
    // to neither latest move.
    board[5] = {nullptr, nullptr, nullptr, nullptr, nullptr, {{"value", "s"}}};
    board[6] = {nullptr,
                nullptr,
                nullptr,
                nullptr,
                nullptr,
                {{"owner", "user"}, {"value", "c"}},
                {{"value", "a"}, {"owner", "user"}},
                {{"value", "t"}, {"owner", "user"}}};
    board[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {{"value", "o"}, {"owner", "opponent"}}};
    board[8] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {{"value", "p"}, {"owner", "opponent"}},
                nullptr};
    return {{"difficulty", "2"},
            {"board", board},
            {"fund", fund},
            {"opponent", {{"bag", {"d", "o", "g", "i", "n", "t"}}, {"score", 7}}},
            {"user", {{"bag", {"c", "a", "*", "e", "r", "s"}}, {"score", 12}}}};
}

}  // namespace

// The indented text with its own member order must come out in the one form the game writes.
// Restoring that form must give it again unchanged, so saving and loading repeatedly does not
// alter a game.
TEST(SavedGameTest, ARestoredGameIsSavedAgainInTheExactTextAndReadsBackToTheSameText)
{
    GameplayWorld world;
    world.store(position().dump(2));
    auto& controller = world.start();
    ASSERT_TRUE(controller.initedWithRestoreData());
    EXPECT_EQ(controller.difficulty(), 2);
    EXPECT_EQ(controller.userScore(), 12);
    EXPECT_EQ(controller.opponentScore(), 7);
    EXPECT_EQ(controller.fundLength(), 82);
    controller.initialize();
    EXPECT_EQ(world.stored(), golden());

    GameplayWorld again;
    again.store(golden());
    again.start().initialize();
    EXPECT_EQ(again.stored(), golden());
}

// Only start() is called here, so the marks and racks are checked as restored, before initialize()
// runs.
TEST(SavedGameTest, RestoredOwnerMarksBecomeEachSidesLatestMove)
{
    GameplayWorld world;
    world.store(position().dump());
    world.start();
    auto restored = world.boardView().callsStartingWith("restored");
    // The cells are reported row by row from the top, and the s without an owner is reported as
    // "none".
    EXPECT_EQ(restored,
              (std::vector<std::string>{"restored 5 5 none", "restored 6 5 user", "restored 6 6 user",
                                        "restored 6 7 user", "restored 7 7 opponent", "restored 8 7 opponent"}));
    // The marks live on in the board, not in the cells.
    EXPECT_NE(world.controller->board().serializeToJSON().find(R"({"value":"o","owner":"opponent"})"),
              std::string::npos);
    EXPECT_EQ(world.rack().symbols(), (std::vector<std::string>{"c", "a", "*", "e", "r", "s"}));
    ASSERT_NE(world.controller->opponent(), nullptr);
    EXPECT_EQ(world.controller->opponent()->symbols(), (std::vector<std::string>{"d", "o", "g", "i", "n", "t"}));
}

// Each text has one fault, and the trace must name that fault. Checking the reason matters, as a
// case could otherwise be refused for something else and still pass.
TEST(SavedGameTest, AnUnplayableSavedGameStartsANewGameAndSaysWhy)
{
    // Starts from a fresh position each time, so a change made for one case does not reach the
    // next.
    const auto with = [](auto change) {
        json game = position();
        change(game);
        return game.dump();
    };
    std::string deep = position().dump();
    // The 8 is the length of the text searched for, so the brackets go in as the first element of
    // the fund. Opening and closing brackets are equal in number, which keeps the JSON well formed
    // and leaves the depth as the reason to refuse it.
    deep.insert(deep.find("\"fund\":[") + 8, std::string(1000000, '[') + std::string(1000000, ']') + ",");
    const struct {
        const char* name;
        std::string text;
        const char* why;
    } cases[] = {
        {"no JSON", "{\"user\":", "no JSON"},
        {"truncated", position().dump().substr(0, 300), "no JSON"},
        {"an array", "[1,2]", "no JSON"},
        {"nested a million deep", deep, "deeper"},
        {"no user", with([](json& g) { g.erase("user"); }), "\"user\""},
        {"no fund", with([](json& g) { g.erase("fund"); }), "\"fund\""},
        {"no board", with([](json& g) { g.erase("board"); }), "\"board\""},
        {"no opponent at difficulty 2", with([](json& g) { g.erase("opponent"); }), "\"opponent\""},
        {"an upper-case board letter", with([](json& g) { g["board"][5][5]["value"] = "S"; }), "no letter"},
        {"two letters in a cell", with([](json& g) { g["board"][5][5]["value"] = "sz"; }), "no letter"},
        {"a blank on the board", with([](json& g) { g["board"][5][5]["value"] = "*"; }), "no letter"},
        {"a digit in the fund", with([](json& g) { g["fund"][0] = "1"; }), "no tile"},
        {"a number in a rack", with([](json& g) { g["user"]["bag"][0] = 3; }), "no tile"},
        {"seven tiles in a rack", with([](json& g) {
             // The tile is moved from the fund and not added, so the total stays at 100 and only
             // the size of the rack is wrong.
             g["user"]["bag"].push_back(g["fund"][0]);
             g["fund"].erase(0);
         }),
         "six"},
        {"difficulty 4", with([](json& g) { g["difficulty"] = "4"; }), "difficulty"},
        {"difficulty as a word", with([](json& g) { g["difficulty"] = "hard"; }), "difficulty"},
        {"a negative score", with([](json& g) { g["user"]["score"] = -5; }), "score"},
        {"a fractional score", with([](json& g) { g["opponent"]["score"] = 1.5; }), "score"},
        {"a score as text", with([](json& g) { g["user"]["score"] = "12"; }), "score"},
        {"a score that would overflow", with([](json& g) { g["user"]["score"] = 2147483647; }), "score"},
        {"a tile lost", with([](json& g) { g["fund"].erase(0); }), "99 tiles"},
        {"a tile too many", with([](json& g) { g["fund"].push_back("e"); }), "101 tiles"},
    };
    for (const auto& c : cases) {
        GameplayWorld world;
        world.store(c.text);
        auto& controller = world.start();
        EXPECT_FALSE(controller.initedWithRestoreData()) << c.name;
        // The same state as a start without any save: 94 tiles in the fund and difficulty 0, not
        // the 2 of the refused position.
        EXPECT_EQ(controller.fundLength(), 94) << c.name;
        EXPECT_EQ(controller.difficulty(), 0) << c.name;
        EXPECT_EQ(world.env.countTraces("Warning :: the saved game is not played on"), 1) << c.name;
        bool said = false;
        // The start of the line and the reason must be in the same trace, so a reason that turns
        // up in an unrelated line does not count.
        for (const auto& line : world.env.traces)
            said = said || (line.starts_with("Warning :: the saved game") && line.find(c.why) != std::string::npos);
        EXPECT_TRUE(said) << c.name;
    }
}

TEST(SavedGameTest, APracticeSaveIgnoresAnOpponentMemberAndAValueThatIsNoTextIsNoSave)
{
    json game = position();
    game["difficulty"] = "0";
    // The opponent's six tiles go to the fund as well, because a practice game is counted without
    // an opponent. If the member left in the save were counted too, the total would be 106 and the
    // game would be refused.
    for (const auto& tile : game["opponent"]["bag"]) game["fund"].push_back(tile);
    GameplayWorld world;
    world.store(game.dump());
    auto& controller = world.start();
    ASSERT_TRUE(controller.initedWithRestoreData());
    EXPECT_TRUE(controller.isSolo());
    EXPECT_EQ(controller.opponent(), nullptr);
    controller.initialize();
    // The new save drops the opponent member altogether instead of writing an empty one.
    EXPECT_EQ(world.stored()->find("\"opponent\" :"), std::string::npos);
    EXPECT_TRUE(world.stored()->ends_with(R"("difficulty":"0"})"));

    GameplayWorld number;
    // A number under the key is treated as if nothing were saved, so unlike a broken text it
    // starts a new game without a warning.
    number.storage->saveData(setting::StorageItemKey::PROGRESS, 42);
    EXPECT_FALSE(number.start().initedWithRestoreData());
    EXPECT_EQ(number.env.countTraces("Warning :: the saved game"), 0);
}
