/*
 * Checks how the game settings are parsed from JSON text into a board of multipliers, a bag of
 * letter tiles and lists of AI strategies. Two tests pin the shipped file, first by totals and
 * symmetry and then cell by cell. The others build small documents with row, scheme and settings,
 * where the defaults are valid and a test swaps just the part it is about. Files that cannot give
 * a playable game must throw GameSettingsError with the reason in its text.
 */
#include "setting/config/GameSettings.h"
#include "setting/config/GameSettingsError.h"

#include "support/game/GameFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace setting::config;

namespace {

// Puts the same cell 13 times into a JSON array; the comma goes before each cell but the first, as
// JSON allows none at the end.
std::string row(const std::string& cell = "{}")
{
    std::string text = "[";
    for (int c = 0; c < 13; ++c) text += (c ? "," : "") + cell;
    return text + "]";
}

// Repeats one row the same way, so scheme(12) is a board that is one row short and scheme(13,
// "[{}, {}]") one whose rows are too short.
std::string scheme(int rows = 13, const std::string& cells = row())
{
    std::string text = "[";
    for (int r = 0; r < rows; ++r) text += (r ? "," : "") + cells;
    return text + "]";
}

// Both fields appear as text and as plain numbers, since the parser has to accept either form.
const std::string STRATEGIES =
    R"({"easy": [{"l": "2", "c": "max"}], "medium": [{"l": 4, "c": 0.5}], "hard": [{"l": "6", "c": "rnd"}]})";

// The parts are pasted in as raw JSON, so a caller can also pass one of the wrong type, such as
// "null".
std::string settings(const std::string& bag,
                     const std::string& multipliers = R"([{"id": "0", "scheme": )" + scheme() + "}]",
                     const std::string& strategies = STRATEGIES)
{
    return R"({"multipliers": )" + multipliers + R"(, "bag": )" + bag + R"(, "ai_strategies": )" + strategies + "}";
}

TEST(GameSettingsTest, ShippedFileHoldsTheGamesTables)
{
    const GameSettings& settings = support::game::shippedSettings();
    EXPECT_EQ(settings.rows(), 13);
    EXPECT_EQ(settings.columns(), 13);
    EXPECT_EQ(settings.tileWidth(), 50);
    EXPECT_EQ(settings.tileHeight(), 50);

    const MultiplierScheme* board = settings.getMultiplierSchemeById("0");
    ASSERT_NE(board, nullptr);
    std::map<std::string, int> counts;
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 13; ++c) {
            const auto& cell = (*board)[r][c];
            // the layout mirrors left to right and top to bottom
            EXPECT_EQ(cell.type, (*board)[12 - r][c].type);
            EXPECT_EQ(cell.value, (*board)[r][12 - c].value);
            if (!cell.type.empty()) ++counts[cell.type + std::to_string(cell.value)];
        }
    // These are 53 of the 169 cells. The count of red2 is odd because the centre cell is its own
    // mirror image, while the others come in groups of two or four.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"red3", 8}, {"red2", 13}, {"blue3", 12}, {"blue2", 20}}));
    EXPECT_EQ((*board)[6][6].type, "red");
    EXPECT_EQ((*board)[0][2].type, "blue");

    const FundConfig& bag = settings.bag();
    int tiles = 0;
    // Symbols differ in how many tiles they have, so the quantities are added up instead of the
    // entries being counted.
    for (const auto& config : bag.symbolsConfigs()) tiles += config.quantity();
    EXPECT_EQ(tiles, 100);
    EXPECT_EQ(bag.symbols().front(), "e");
    EXPECT_EQ(bag.symbols().back(), "*");
    // The 26 letters and the "*".
    EXPECT_EQ(bag.symbols().size(), 27u);
    EXPECT_EQ(bag.symbolsCost().at("q"), 10);
    EXPECT_EQ(bag.symbolsCost().at("*"), 0);
    EXPECT_EQ(bag.getSymbolConfigBySymbol("e")->quantity(), 12);

    EXPECT_EQ(settings.getStrategiesByDifficulty(1).size(), 5u);
    EXPECT_EQ(settings.getStrategiesByDifficulty(2).size(), 6u);
    const auto hard = settings.getStrategiesByDifficulty(3);
    ASSERT_EQ(hard.size(), 8u);
    EXPECT_EQ(hard.front(), (AIStrategy{6, "max"}));
    EXPECT_EQ(hard.back(), (AIStrategy{6, "min"}));
    EXPECT_EQ(settings.getStrategiesByDifficulty(2)[1], (AIStrategy{4, "0.8"}));
}

TEST(GameSettingsTest, ShippedTablesAreExactlyTheGames)
{
    const GameSettings& settings = support::game::shippedSettings();
    // W: word multiplier, L: letter multiplier, with the factor
    const std::vector<std::string> layout = {
        "W3 . L2 . . . W3 . . . L2 . W3", ". W2 . . L3 . . . L3 . . W2 .", ". . W2 . . L2 . L2 . . W2 . .",
        ". . . W2 . . L2 . . W2 . . .",   ". L3 . . L3 . . . L3 . . L3 .", ". . L2 . . L2 . L2 . . L2 . .",
        "W3 . . L2 . . W2 . . L2 . . W3", ". . L2 . . L2 . L2 . . L2 . .", ". L3 . . L3 . . . L3 . . L3 .",
        ". . . W2 . . L2 . . W2 . . .",   ". . W2 . . L2 . L2 . . W2 . .", ". W2 . . L3 . . . L3 . . W2 .",
        "W3 . L2 . . . W3 . . . L2 . W3",
    };
    // The reference points into the settings object, so it is valid only as long as that object
    // lives.
    const MultiplierScheme& board = *settings.getMultiplierSchemeById("0");
    ASSERT_EQ(board.size(), layout.size());
    for (std::size_t r = 0; r < board.size(); ++r) {
        std::string picture;
        for (const auto& cell : board[r]) {
            // The space goes before each cell but the first, so the picture matches a layout row
            // without a blank at its end.
            if (!picture.empty()) picture += ' ';
            if (cell.type.empty())
                picture += '.';
            else
                picture.append(cell.type == "red" ? "W" : "L").append(std::to_string(cell.value));
        }
        EXPECT_EQ(picture, layout[r]) << "row " << r;
    }

    // Each symbol becomes its quantity and points in one word: "e12:1" is twelve tiles of e worth
    // 1 point each. One string checks the order of the symbols too.
    std::string fund;
    for (const auto& config : settings.bag().symbolsConfigs())
        fund += config.symbol() + std::to_string(config.quantity()) + ":" + std::to_string(config.points()) + " ";
    EXPECT_EQ(fund, "e12:1 a9:1 i9:1 o8:1 n6:1 r6:1 t6:1 l4:1 s4:1 u4:1 d4:2 g3:2 b2:3 c2:3 m2:3 p2:3 "
                    "f2:4 h2:4 v2:4 w2:4 y2:4 k1:5 j1:8 x1:8 q1:10 z1:10 *2:0 ");

    using Strategies = std::vector<AIStrategy>;
    EXPECT_EQ(settings.getStrategiesByDifficulty(1),
              (Strategies{{2, "max"}, {2, "0.5"}, {6, "min"}, {4, "rnd"}, {3, "0.7"}}));
    EXPECT_EQ(settings.getStrategiesByDifficulty(2),
              (Strategies{{4, "max"}, {4, "0.8"}, {6, "rnd"}, {2, "max"}, {4, "0.5"}, {5, "max"}}));
    EXPECT_EQ(
        settings.getStrategiesByDifficulty(3),
        (Strategies{{6, "max"}, {6, "0.5"}, {6, "0.3"}, {6, "rnd"}, {3, "max"}, {6, "0.7"}, {4, "rnd"}, {6, "min"}}));
}

// The last check uses counts that add up to 2147483647 * 2 + 2 = 4294967296, which is 2 to the
// power of 32. A 32-bit sum would wrap to 0 and the bag would look empty.
TEST(GameSettingsTest, FundEntriesReadLikeTheShippedOnes)
{
    // Symbols come in upper case and are stored in lower case. In "B,2;;c;D,1,9;" the empty piece
    // and the c drop out, B keeps 2 and D keeps 1. The entry with points but no symbols adds
    // nothing.
    const GameSettings parsed(settings(
        R"([{"points": "8", "symbols": "J,1;X,1"}, {"points": 3, "symbols": "B,2;;c;D,1,9;"}, {"points": "1"},
            {"points": "5", "symbols": "*,2;b,4"}])"));
    const FundConfig& bag = parsed.bag();
    // no trailing ";" reads the same; a piece without count is skipped; parts after the second are ignored
    EXPECT_EQ(bag.symbols(), (std::vector<std::string>{"j", "x", "b", "d", "*", "b"}));
    EXPECT_EQ(bag.symbolsCost().at("x"), 8);
    EXPECT_EQ(bag.symbolsCost().at("d"), 3);
    EXPECT_EQ(bag.getSymbolConfigBySymbol("d")->quantity(), 1);
    // a letter listed twice keeps its last entry
    EXPECT_EQ(bag.symbolsCost().at("b"), 5);
    EXPECT_EQ(bag.getSymbolConfigBySymbol("b")->quantity(), 4);
    // The lookup does not change the case of its argument, so an upper-case letter finds nothing.
    EXPECT_EQ(bag.getSymbolConfigBySymbol("B"), nullptr);
    EXPECT_EQ(bag.getSymbolConfigBySymbol("c"), nullptr);
    EXPECT_EQ(bag.symbolsConfigs()[4].id(), "*");

    // counts whose sum passes the int range still make a fund that holds tiles
    EXPECT_NO_THROW(GameSettings(settings(R"([{"points": "1", "symbols": "A,2147483647;B,2147483647;C,2"}])")));
}

TEST(GameSettingsTest, StrategiesByDifficultyFallBackToEasyAndAreCopies)
{
    const GameSettings parsed(settings(R"([{"points": "1", "symbols": "A,1"}])"));
    // 1 is easy itself; the other three numbers name no difficulty and get the same list.
    for (int difficulty : {0, 1, 7, -1})
        EXPECT_EQ(parsed.getStrategiesByDifficulty(difficulty), (std::vector<AIStrategy>{{2, "max"}})) << difficulty;
    // The JSON number 0.5 is kept as the text "0.5", so it compares equal to a value written in
    // quotes.
    EXPECT_EQ(parsed.getStrategiesByDifficulty(2), (std::vector<AIStrategy>{{4, "0.5"}}));  // plain JSON numbers

    auto taken = parsed.getStrategiesByDifficulty(3);
    // Emptying the returned list must leave the one in the settings untouched.
    taken.clear();
    EXPECT_EQ(parsed.getStrategiesByDifficulty(3).size(), 1u);
}

TEST(GameSettingsTest, OtherSchemesAreKeptAsTheyAre)
{
    // Scheme "7" is a single cell, which is accepted because the size of 13 by 13 is demanded of
    // scheme "0". The quoted numbers in its cell become integers.
    const GameSettings parsed(settings(R"([{"points": "1", "symbols": "A,1"}])",
                                       R"([{"id": "7", "scheme": [[{"t": "blue", "v": "3", "r": "45"}]]},
                                           {"id": "0", "scheme": )" +
                                           scheme(13, row(R"({"t": "red", "v": "2"})")) + "}]"));
    const MultiplierScheme* other = parsed.getMultiplierSchemeById("7");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ((*other)[0][0].rotation, 45);
    EXPECT_EQ((*parsed.getMultiplierSchemeById("0"))[12][12].value, 2);
    // An unknown id gives null, so callers have to check before they use the result.
    EXPECT_EQ(parsed.getMultiplierSchemeById("1"), nullptr);
}

TEST(GameSettingsTest, BadFilesStopWithTheReason)
{
    // One tile is enough for a valid bag, so the cases that use it fail for another reason.
    const std::string bag = R"([{"points": "1", "symbols": "A,1"}])";
    // Each row breaks one thing. 1e999 is too large for a double and counts as bad JSON. The row
    // of 1s has the right length but its cells are no objects. "A,0;B" names symbols, yet one has
    // a count of zero and the other has none, so the bag stays empty.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"not json", "not JSON"},
        {R"({"bag": 1e999})", "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"bag": )" + std::string(100000, '[') + std::string(100000, ']') + "}", "nests deeper than 64 levels"},
        {settings(bag, "[]"), "no multiplier scheme \"0\""},
        {settings(bag, R"([{"id": "0", "scheme": )" + scheme(12) + "}]"), "13 rows of 13"},
        {settings(bag, R"([{"id": "0", "scheme": )" + scheme(13, "[{}, {}]") + "}]"), "13 rows of 13"},
        {settings(bag, R"([{"id": "0", "scheme": )" + scheme(13, row("1")) + "}]"), "13 rows of 13"},
        {settings("[]"), "holds no tile"},
        {settings(R"([{"points": "1", "symbols": "A,0;B"}])"), "holds no tile"},
        {settings(bag, R"([{"id": "0", "scheme": )" + scheme() + "}]", "null"), "\"ai_strategies\" is missing"},
        {settings(bag, R"([{"id": "0", "scheme": )" + scheme() + "}]",
                  R"({"easy": [{"l": 1, "c": "max"}], "medium": [{"l": 1, "c": "max"}]})"),
         "no \"hard\" strategies"},
        {settings(bag, R"([{"id": "0", "scheme": )" + scheme() + "}]",
                  R"({"easy": [], "medium": [{"l": 1, "c": "max"}], "hard": [{"l": 1, "c": "max"}]})"),
         "no \"easy\" strategies"},
        {settings(bag, R"([{"id": "0", "scheme": )" + scheme() + "}]",
                  R"({"easy": [{"l": 1}], "medium": [{"l": 1, "c": "max"}], "hard": [{"l": 1, "c": "max"}]})"),
         "\"easy\" strategy lacks"},
    };
    for (const auto& c : cases) {
        try {
            GameSettings parsed(c.text);
            // Reached only when the constructor returned normally, which means that a bad text was
            // taken.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const GameSettingsError& error) {
            // The reason is searched for inside the message, so the wording around it is free to
            // change.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
