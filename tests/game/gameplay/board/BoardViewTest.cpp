/*
 * Runs the board view on a test stage, with touches and time supplied by a rig, and checks tile
 * faces, cost labels, lifting, flights, pulses and blinks. A scene keeps the board data and the
 * view side by side: a letter goes into the data first, and the view is then told which cell to
 * redraw. Touches enter as stage points and come out as press or tap events, which the scene turns
 * into short texts. Animations move on only through rig.advance, so they can be inspected at a
 * chosen moment.
 */
#include "game/gameplay/board/BoardView.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/board/TileView.h"
#include "game/gameplay/board/cell/CellView.h"
#include "game/gameplay/intellect/BoardUtility.h"
#include "game/gameplay/intellect/Word.h"
#include "support/views/ViewsRig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using game::gameplay::board::BoardData;
using game::gameplay::board::BoardEventType;
using game::gameplay::board::BoardSymbolEventData;
using game::gameplay::board::BoardView;
using game::gameplay::board::TileView;
using game::gameplay::board::UserScorePlan;
using platform::base::Point;
using platform::display::TouchPhase;
using support::views::ViewsRig;

namespace {

// Text fields keep font names in lower case.
std::string lowerCase(std::string text)
{
    // tolower is undefined for negative values other than EOF, and a plain char may hold one;
    // hence the cast.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The board at (15, 127) on the stage. Multipliers: red x2 at (0, 0), blue x3 at (0, 1), red x3
// at (1, 0); the rest plain.
struct BoardScene {
    explicit BoardScene(const nlohmann::json& stored = nullptr)
    {
        scheme.assign(13, std::vector<setting::config::MultiplierSchemeEntry>(13));
        scheme[0][0] = {"red", "2", 2};
        scheme[0][1] = {"blue", "3", 3};
        scheme[1][0] = {"red", "3", 3};
        data = std::make_unique<BoardData>(13, 13, &scheme, stored);
        view = std::make_shared<BoardView>(rig.textures, rig.sound, rig.bus, 50, 50, 1);
        rig.stage->addChild(view);
        view->setPosition(15, 127);
        // The listeners capture this, so a scene has to stay where it was built.
        for (const auto* type :
             {&BoardEventType::INTERNAL_PRESS_SYMBOL_ON_BOARD, &BoardEventType::INTERNAL_TAP_SYMBOL_ON_BOARD})
            view->addEventListener(*type, [this](platform::events::Event& e) {
                const auto* lift = e.data<BoardSymbolEventData>();
                lifts.push_back((e.type() == BoardEventType::INTERNAL_TAP_SYMBOL_ON_BOARD ? "tap " : "press ") +
                                std::to_string(lift->row) + " " + std::to_string(lift->column));
                lifted = lift->symbolView;
            });
    }
    void initialize() { view->initialize(*data); }
    // A tile the player drops there.
    void put(int row, int column, const std::string& letter)
    {
        // The data comes first because updateSymbolAt is given no letter and has to find it there.
        // Green then marks the tile as one of this turn's; the opponent's tile further down is
        // shown without that step and doesn't lift.
        data->at(row, column).setSymbol(letter);
        view->updateSymbolAt(row, column, false);
        view->setColorToTileAt(row, column, "green");
    }
    Point at(int row, int column, double dx = 20, double dy = 20) const
    {
        // The default offset of 20 falls inside the 50 wide cell. A test passes 0 for the corner,
        // or more than 50 to reach past the edge.
        return view->localToGlobal({column * 50 + dx, row * 50 + dy});
    }
    void press(const Point& p)
    {
        rig.touch(TouchPhase::Began, p.x, p.y);
        rig.touch(TouchPhase::Ended, p.x, p.y);
    }
    // Call it only for a cell that holds a tile: an empty cell's tile() is null.
    TileView& tile(int row, int column) const { return *view->cellAt(row, column)->tile(); }
    std::string face(int row, int column) const
    {
        // Looks the name up backwards, from the texture on the button to the region it was
        // registered under; a texture that is not registered gives an empty name.
        for (const auto& [name, texture] : rig.textures->regions)
            if (texture == tile(row, column).button()->upState()) return name;
        return "";
    }

    // Declared first, so that the stage, textures and bus outlive the view that uses them.
    ViewsRig rig;
    setting::config::MultiplierScheme scheme;
    std::unique_ptr<BoardData> data;
    std::shared_ptr<BoardView> view;
    std::vector<std::string> lifts;
    std::shared_ptr<TileView> lifted;
};

}  // namespace

TEST(BoardViewTest, RestoredTilesAreFrozenInTheirOwnersColourWithTheirBasePoints)
{
    BoardScene scene(nlohmann::json::parse(R"([[
        {"value": "q", "owner": "opponent"}, {"value": "b", "owner": "user"}, {"value": "a"}],
        [{"value": "k"}]])"));
    scene.initialize();
    // The tile's colour follows the owner, red for the opponent and blue otherwise, while the
    // number's font follows the cell. A blue multiplier shows in the number, 3 * 3 = 9 for "b"; a
    // red one acts on whole words and leaves "q" at 10 and "k" at 5.
    const struct {
        int row, column;
        std::string face, font, points;
    } cases[] = {
        {0, 0, "grid/Tile_red", "CenturyGothicRedSmallBoldNumbers", "10"},        // red x2: its own points
        {0, 1, "grid/Tile_blue", "CenturyGothicLightBlueSmallBoldNumbers", "9"},  // blue x3: three times
        {0, 2, "grid/Tile_blue", "CenturyGothicBlueSmallBoldNumbers", "1"},
        {1, 0, "grid/Tile_blue", "CenturyGothicRedSmallBoldNumbers", "5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scene.face(c.row, c.column), c.face) << c.row << c.column;
        EXPECT_EQ(scene.tile(c.row, c.column).costLabel()->fontName(), lowerCase(c.font)) << c.row << c.column;
        EXPECT_EQ(scene.tile(c.row, c.column).costLabel()->text(), c.points) << c.row << c.column;
        scene.press(scene.at(c.row, c.column));
    }
    EXPECT_TRUE(scene.lifts.empty());
}

TEST(BoardViewTest, APressLiftsThisTurnsTileAndASecondOneWithin360msOfTheRecordedPressIsATap)
{
    BoardScene scene;
    scene.initialize();
    // A tap doesn't renew the record. The third touch comes 0.2 s after the tap but 0.4 s after
    // the first press, beyond 0.36 s, so it is a press and starts a new record; 0.3 s later the
    // fourth is a tap.
    const struct {
        const char* what;
        double wait;  // s before the press
        std::string lift;
    } steps[] = {
        {"first press", 0, "press 6 6"},
        {"0.2 s later", 0.2, "tap 6 6"},
        {"0.4 s after the recorded press", 0.2, "press 6 6"},
        {"0.3 s after the new record", 0.3, "tap 6 6"},
    };
    for (const auto& step : steps) {
        // Each lift empties the cell, so the next round needs a new tile.
        scene.put(6, 6, "a");
        scene.rig.advance(step.wait);
        scene.press(scene.at(6, 6));
        ASSERT_FALSE(scene.lifts.empty()) << step.what;
        EXPECT_EQ(scene.lifts.back(), step.lift) << step.what;
        EXPECT_EQ(scene.lifted->button()->scaleX(), 1) << step.what;  // rack size in the finger
        EXPECT_EQ(scene.view->cellAt(6, 6)->tile(), nullptr) << step.what;
    }
    scene.view->reset();
    scene.put(6, 6, "a");
    scene.rig.advance(0.1);
    scene.press(scene.at(6, 6));
    EXPECT_EQ(scene.lifts.back(), "press 6 6") << "the first press after a reset";
}

TEST(BoardViewTest, APressNamesTheCellOfThePressedTileEvenWhereItsArtOverhangsANeighbour)
{
    BoardScene scene;
    scene.initialize();
    // An earlier move left cell (6, 6) drawn above its neighbours.
    scene.put(6, 6, "a");
    // The highlight is what raises the cell. Without it the neighbour could lie over the
    // overhanging art and take the touch.
    scene.view->highlightSymbolAt(6, 6, "blue");
    scene.view->reset();
    // Art 67.5 wide at board scale.
    scene.rig.textures->add(setting::AssetsHelper::GRID_BAG_TILE, 90, 90);
    scene.rig.textures->add(setting::AssetsHelper::GRID_TILE_GREEN, 90, 90);
    scene.put(6, 6, "a");
    // An offset of 60 is 10 past the cell's right edge, over (6, 7), yet within the 67.5 of the
    // art. A column worked out from the touch point would be 7 instead of 6.
    scene.press(scene.at(6, 6, 60, 20));
    EXPECT_EQ(scene.lifts, (std::vector<std::string>{"press 6 6"}));
}

TEST(BoardViewTest, OpponentTilesFlyInFromTheStagePointAndNeverLift)
{
    BoardScene scene;
    scene.initialize();
    scene.data->at(5, 5).setSymbol("e");
    // The last argument asks for the flight, during which the tile is not yet at its cell; the
    // touch below hits the cell while it is under way.
    scene.view->updateSymbolAt(5, 5, true);
    auto& tile = scene.tile(5, 5);
    EXPECT_EQ(tile.localToGlobal({0, 0}), (Point{650, 50}));
    scene.press(scene.at(5, 5));
    scene.rig.advance(0.55);
    // By now the tile has landed and hangs in its cell. In the board's own tests the highlight of
    // an opponent's word is still to come at this time.
    EXPECT_EQ(tile.parent(), scene.view->cellAt(5, 5));
    EXPECT_EQ(tile.localToGlobal({0, 0}), scene.at(5, 5, 0, 0));
    scene.press(scene.at(5, 5));
    EXPECT_TRUE(scene.lifts.empty());
}

TEST(BoardViewTest, TheScoreFliesToItsSideAfterAFifthOfASecondAndArrivesAt0_6s)
{
    const struct {
        bool opponent;
        Point target;
        std::string event;
    } cases[] = {{false, {166, -36}, "uiEventScoreFlyComplete player"},
                 {true, {490, -36}, "uiEventScoreFlyComplete opponent"}};
    for (const auto& c : cases) {
        BoardScene scene;
        scene.initialize();
        scene.view->showScoreAnimationAt(7, 4, 12, c.opponent);
        auto& text = *scene.view->scoreText();
        EXPECT_EQ(text.text(), "12");
        // Point (90, 90) of the text lies on the middle of column 4, at the top edge of row 7:
        // (225, 350) in the view.
        EXPECT_EQ(text.localToGlobal({90, 90}), scene.view->localToGlobal({4.5 * 50, 7 * 50}));
        // The checks fall at 0.19, 0.57 and 0.62 s, just before the flight starts at 0.2 s and on
        // either side of its end at 0.6 s.
        scene.rig.advance(0.19);
        EXPECT_EQ(text.x(), 4.5 * 50);
        scene.rig.advance(0.38);
        EXPECT_TRUE(scene.rig.newEvents().empty()) << "not before 0.6 s";
        scene.rig.advance(0.05);
        EXPECT_EQ(scene.rig.newEvents(), (std::vector<std::string>{c.event}));
        // The targets are in the view's coordinates, so y = -36 lies above the board.
        EXPECT_EQ((Point{text.x(), text.y()}), c.target);
        EXPECT_FALSE(text.visible());
    }
}

TEST(BoardViewTest, ThePreviewShowsScoresPulsesOnlyRisingMultiplierScoresAndFallsBackToBasePoints)
{
    BoardScene scene;
    scene.initialize();
    scene.put(0, 0, "b");  // red x2
    scene.put(0, 1, "b");  // blue x3
    scene.put(6, 6, "a");
    const auto label = [&](int row, int column) { return scene.tile(row, column).costLabel(); };
    const auto pulsing = [&](int row, int column) {
        return platform::animation::Juggler::main().containsTweens(label(row, column));
    };
    const auto plan = [](std::initializer_list<std::tuple<int, int, int, bool, bool>> cells) {
        UserScorePlan made;
        for (const auto& [row, column, score, red, blue] : cells) made[row][column] = {score, red, blue};
        return made;
    };
    // The steps build on each other. A pulse needs a multiplier and a score above the cell's last
    // one: 12 to 14 pulses, 14 to 6 doesn't, and the plain cell's 2 doesn't either. A first score
    // counts as a rise, even the blue cell's 9, which is also its fallback of 3 * 3.
    const struct {
        const char* what;
        std::optional<UserScorePlan> plan;
        std::vector<std::string> texts;  // of (0, 0), (0, 1), (6, 6)
        std::vector<bool> pulses;
    } steps[] = {
        {"three cells",
         plan({{0, 0, 12, true, false}, {0, 1, 9, false, true}, {6, 6, 2, false, false}}),
         {"12", "9", "2"},
         {true, true, false}},
        {"the same again",
         plan({{0, 0, 12, true, false}, {0, 1, 9, false, true}, {6, 6, 2, false, false}}),
         {"12", "9", "2"},
         {false, false, false}},
        {"no plan changes nothing", std::nullopt, {"12", "9", "2"}, {false, false, false}},
        {"one cell rises, the others drop out",
         plan({{0, 0, 14, true, false}}),
         {"14", "9", "1"},
         {true, false, false}},
        {"lower", plan({{0, 0, 6, true, false}}), {"6", "9", "1"}, {false, false, false}},
        {"empty", plan({}), {"3", "9", "1"}, {false, false, false}},
    };
    for (const auto& step : steps) {
        // Null and empty differ: a null plan leaves the labels alone, while an empty one sends the
        // cells back to their base points.
        scene.view->applyUserScorePlan(step.plan ? &*step.plan : nullptr);
        const std::vector<std::string> texts{label(0, 0)->text(), label(0, 1)->text(), label(6, 6)->text()};
        EXPECT_EQ(texts, step.texts) << step.what;
        EXPECT_EQ((std::vector<bool>{pulsing(0, 0), pulsing(0, 1), pulsing(6, 6)}), step.pulses) << step.what;
        // Lets the pulses end, or the next round would still find their tweens on the labels.
        scene.rig.advance(1);
    }
    EXPECT_EQ(label(0, 0)->fontName(), lowerCase("CenturyGothicRedSmallBoldNumbers"));
    EXPECT_EQ(label(0, 1)->fontName(), lowerCase("CenturyGothicLightBlueSmallBoldNumbers"));
    EXPECT_EQ(label(6, 6)->fontName(), lowerCase("CenturyGothicBlueSmallBoldNumbers"));

    // Lifted off its blue cell, the tile shows its own points in the plain numbers again.
    scene.tile(0, 1).resetCostToBase();
    // Unlike the fallback above, which kept 9, this drops the blue multiplier as well.
    EXPECT_EQ(label(0, 1)->text(), "3");
    EXPECT_EQ(label(0, 1)->fontName(), lowerCase("CenturyGothicBlueSmallBoldNumbers"));
}

TEST(BoardViewTest, QuickRisingPreviewsLeaveTheLabelAtRest)
{
    BoardScene scene;
    scene.initialize();
    scene.put(0, 0, "b");
    auto* label = scene.tile(0, 0).costLabel();
    // Taken before the first pulse, as the place the label has to return to.
    const Point rest{label->x(), label->y()};
    for (int score : {8, 10, 12}) {
        UserScorePlan plan;
        plan[0][0] = {score, true, false};
        scene.view->applyUserScorePlan(&plan);
        // The next score follows after only 0.15 s, so a pulse may start before the last one is
        // over. If it took the label's current place and size as the resting ones, the label would
        // end up shifted or enlarged.
        scene.rig.advance(0.15);
    }
    scene.rig.advance(1);
    EXPECT_EQ((Point{label->x(), label->y()}), rest);
    EXPECT_EQ(label->scaleX(), 1);
}

TEST(BoardViewTest, EachCellOfAMoveBlinksOnceAndAMultiplierSoundsOnlyAtItsCellsFirstHighlight)
{
    BoardScene scene;
    game::gameplay::intellect::BoardUtility utility(*scene.data, *scene.rig.costs);
    game::gameplay::board::Board board(scene.view, scene.rig.sound, utility, scene.rig.bus, *scene.data, 50, 50);
    board.initialize();
    // "bad" across row 0 and "bee" down column 0 share the red x2 cell.
    for (const auto& [row, column, letter] : std::vector<std::tuple<int, int, std::string>>{
             {0, 0, "b"}, {0, 1, "a"}, {0, 2, "d"}, {1, 0, "e"}, {2, 0, "e"}})
        scene.put(row, column, letter);
    // Reading the sounds also clears them, so any made while the tiles were laid don't count
    // below.
    scene.rig.newSounds();
    using game::gameplay::intellect::Word;
    board.showSubmitAnimation({Word("bad", 0, 0, true, std::nullopt, 9), Word("bee", 0, 0, false, std::nullopt, 7)});
    // Two words of three letters share (0, 0), so 3 + 3 - 1 = 5 blinks are requested.
    EXPECT_EQ(scene.rig.textures->frameRequests["animations/blink"], 5);
    EXPECT_TRUE(scene.tile(0, 0).blinking());
    // One sound for each multiplier cell, (0, 0), (0, 1) and (1, 0), in the order the words reach
    // them; the second word passes (0, 0) without repeating its sound.
    EXPECT_EQ(scene.rig.newSounds(), (std::vector<std::string>{"x2Word", "x3Letter", "x3Word"}));
    scene.rig.advance(2);
    EXPECT_FALSE(scene.tile(0, 0).blinking());
    EXPECT_FALSE(scene.view->cellAt(0, 0)->multiplierAnimation()->visible());

    // The next game highlights the same cells: the animations play again, silently.
    board.reset();
    scene.data->reset();
    for (const auto& [row, column, letter] :
         std::vector<std::tuple<int, int, std::string>>{{0, 0, "b"}, {0, 1, "a"}, {0, 2, "d"}})
        scene.put(row, column, letter);
    board.showSubmitAnimation({Word("bad", 0, 0, true, std::nullopt, 9)});
    EXPECT_TRUE(scene.view->cellAt(0, 0)->multiplierAnimation()->visible());
    EXPECT_TRUE(scene.tile(0, 0).blinking());
    // Which cells have already sounded is remembered across the reset, while the blinks and
    // multiplier animations start afresh.
    EXPECT_TRUE(scene.rig.newSounds().empty());
}

TEST(BoardViewTest, FreezingColouringOrHighlightingAnEmptyCellIsRefusedWithATrace)
{
    BoardScene scene;
    scene.initialize();
    scene.view->freezeSymbolAt(3, 3, "blue");
    scene.view->setColorToTileAt(3, 4, "red");
    scene.view->highlightSymbolAt(3, 5, "red");
    // Each of the three calls reports once and goes no further, as there is no tile in the cell to
    // act on.
    EXPECT_EQ(scene.rig.env.countTraces("Error :: "), 3);
}
