/*
 * Plays touch gestures on a real rack view placed on a test stage and checks the slots, the
 * letters, the events and the sounds after each step. Most tests are tables of steps run by play()
 * on one scene, so a step depends on those before it. Time moves only when a test advances the
 * rig, which lets the tests look at tiles in flight and at the moments just before and after a
 * timed change.
 */
#include "game/gameplay/bag/SymbolsBagView.h"

#include "game/gameplay/bag/SymbolView.h"
#include "game/gameplay/board/TileView.h"
#include "support/views/ViewsRig.h"

#include <gtest/gtest.h>

#include <functional>

using game::gameplay::bag::SymbolsBagView;
using platform::base::Point;
using platform::display::TouchPhase;
using support::views::ViewsRig;

namespace {

using Strings = std::vector<std::string>;

// The rack at (100, 800) on the stage, touched by one finger.
struct RackScene {
    explicit RackScene(const Strings& letters)
    {
        rack = std::make_shared<SymbolsBagView>(rig.textures, rig.sound, rig.bus, letters, 6, 1);
        rig.stage->addChild(rack);
        rack->setPosition(100, 800);
    }

    // Computed from the slot and not from its tile, so it also works for an empty slot and stays
    // put while tiles move. Slot 2 has its centre at rack x 2 * 71 + 25 = 167.
    Point centre(int slot) const { return rack->localToGlobal({slot * rack->pitch() + 25, 25}); }
    // A point at the height of the rack row plus dy, in rack units.
    Point above(int slot, double dy) const { return rack->localToGlobal({slot * rack->pitch() + 25, 25 + dy}); }
    void press(int slot, int id = 0) { rig.touch(TouchPhase::Began, centre(slot).x, centre(slot).y, id); }
    void moveTo(const Point& p) { rig.touch(TouchPhase::Moved, p.x, p.y); }
    void releaseAt(const Point& p) { rig.touch(TouchPhase::Ended, p.x, p.y); }
    // On the tile of the slot, wherever it is now.
    void tap(int slot)
    {
        // Asks the tile for its position because tiles selected for an exchange leave the row. The
        // slot must hold a tile.
        const Point p = rack->tileAt(slot)->localToGlobal({25, 25});
        rig.tap(p.x, p.y);
    }
    // Slot by slot, "_" for an empty one.
    std::string layout() const
    {
        std::string text;
        for (int slot = 0; slot < 6; ++slot) text += rack->tileAt(slot) ? rack->tileAt(slot)->symbol() : "_";
        return text;
    }
    // Dereferences the slot's tile, so call it only for a filled slot; layout() copes with gaps.
    game::gameplay::bag::SymbolView& tile(int slot) const { return *rack->tileAt(slot); }

    ViewsRig rig;
    std::shared_ptr<SymbolsBagView> rack;
};

// One action and what must hold right after it. The events and sounds are those of this step
// alone, and an empty list demands that there were none.
struct Step {
    const char* what;
    std::function<void(RackScene&)> act;
    std::string layout;
    Strings events;
    Strings sounds;
};

// After each step: the slots, the rack's letters (the slots without the gaps), and the events
// and sounds the step made.
void play(RackScene& scene, const std::vector<Step>& steps)
{
    for (const auto& step : steps) {
        step.act(scene);
        EXPECT_EQ(scene.layout(), step.layout) << step.what;
        std::string letters = step.layout;
        // A carried tile belongs to no slot, so it is missing from symbols() too: "a_cdef" must
        // give "acdef".
        std::erase(letters, '_');
        std::string symbols;
        for (const auto& symbol : scene.rack->symbols()) symbols += symbol;
        EXPECT_EQ(symbols, letters) << step.what;
        EXPECT_EQ(scene.rig.newEvents(), step.events) << step.what;
        EXPECT_EQ(scene.rig.newSounds(), step.sounds) << step.what;
    }
}

const Strings SIX = {"a", "b", "c", "d", "e", "f"};

}  // namespace

TEST(SymbolsBagViewTest, SlotsLieOnePitchApartAndTheRackAreaSpansTheDealtTiles)
{
    RackScene scene(SIX);
    EXPECT_EQ(scene.rack->pitch(), 71);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(scene.tile(slot).x(), 71 * slot);
    // The area ends at the right edge of the sixth tile: 5 * 71 + 50 = 405.
    EXPECT_EQ(scene.rack->initialBounds(), (platform::base::Rectangle{0, 0, 5 * 71 + 50, 50}));
}

TEST(SymbolsBagViewTest, DraggingReordersTheRackAndEveryReleaseOverItGoesHome)
{
    RackScene reorder(SIX);
    // Lifting b leaves a gap at slot 1. Over slot 4, the tiles c, d and e each move one slot left,
    // which carries the gap to slot 4, where b lands.
    play(reorder,
         {
             {"press b", [](auto& s) { s.press(1); }, "a_cdef", {}, {"tilePickUp"}},
             {"over slot 4 the tiles between move left", [](auto& s) { s.moveTo(s.centre(4)); }, "acde_f", {}, {}},
             {"release there",
              [](auto& s) { s.releaseAt(s.centre(4)); },
              "acdebf",
              {"drop_symbol_in_bag b"},
              {"tileDrop"}},
         });
    // The slots change at the release, but the tile still has to travel; 0.25 s is longer than the
    // 0.2 s flight home.
    reorder.rig.advance(0.25);
    EXPECT_EQ(reorder.tile(4).x(), 4 * 71);
    EXPECT_EQ(reorder.tile(4).y(), 0);

    RackScene tie({"a", "b", "c", "d"});
    // d can give way to the gap at slot 2 or to the free slot 4. It moves to 2, so c lands at slot
    // 3 behind it.
    play(tie,
         {
             {"press c", [](auto& s) { s.press(2); }, "ab_d__", {}, {"tilePickUp"}},
             {"over d: slots 2 and 4 are as near, the lower one wins",
              [](auto& s) { s.moveTo(s.centre(3)); },
              "abd___",
              {},
              {}},
             {"release", [](auto& s) { s.releaseAt(s.centre(3)); }, "abdc__", {"drop_symbol_in_bag c"}, {"tileDrop"}},
         });

    // A flick sends no move: the release over an occupied slot still makes room there.
    RackScene flick(SIX);
    // The gap is still at slot 0 when the finger lifts over slot 3, so b, c and d move left during
    // the release itself.
    play(flick, {
                    {"press a", [](auto& s) { s.press(0); }, "_bcdef", {}, {"tilePickUp"}},
                    {"release over d at once",
                     [](auto& s) { s.releaseAt(s.centre(3)); },
                     "bcdaef",
                     {"drop_symbol_in_bag a"},
                     {"tileDrop"}},
                });
    flick.rig.advance(0.25);
    EXPECT_EQ(flick.tile(3).x(), 3 * 71);
}

TEST(SymbolsBagViewTest, ADropOutsideDrivesHomeInAFifthOfASecondOrByItsDistance)
{
    const struct {
        double dy;
        double seconds;
    } cases[] = {{-300, 0.2}, {-800, 0.2}, {-2000, 0.5}};
    // The times fit a speed of 4000 units a second with a minimum of 0.2 s: 2000 / 4000 = 0.5 and
    // 800 / 4000 = 0.2, while 300 / 4000 = 0.075 is raised to 0.2.
    for (const auto& c : cases) {
        RackScene scene(SIX);
        play(scene, {
                        {"press a", [](auto& s) { s.press(0); }, "_bcdef", {}, {"tilePickUp"}},
                        {"drag it away", [&](auto& s) { s.moveTo(s.above(0, c.dy)); }, "_bcdef", {}, {}},
                        {"release",
                         [&](auto& s) { s.releaseAt(s.above(0, c.dy)); },
                         "_bcdef",
                         {"drop_symbol_outside_bag a"},
                         {"tileDrop"}},
                        {"the board refuses it", [](auto& s) { s.rack->driveHomeDraggedSymbol(); }, "abcdef", {}, {}},
                    });
        // Looks at the tile 0.03 s before the expected arrival, when it must still be above the
        // row, and 0.02 s after it, when it must be home.
        scene.rig.advance(c.seconds - 0.03);
        EXPECT_LT(scene.tile(0).y(), 0) << c.dy;
        scene.rig.advance(0.05);
        EXPECT_EQ(scene.tile(0).y(), 0) << c.dy;
    }
}

TEST(SymbolsBagViewTest, ALockDuringADriveHomeHoldsUntilUnlock)
{
    RackScene scene(SIX);
    scene.press(0);
    scene.moveTo(scene.above(0, -300));
    scene.releaseAt(scene.above(0, -300));
    scene.rack->driveHomeDraggedSymbol();
    // The lock comes while the tile is flying. Waiting 0.3 s lets the flight end, which must not
    // make the rack touchable again.
    scene.rack->lock();
    scene.rig.advance(0.3);
    // Discards what the setup caused, since play() would otherwise count it towards its first
    // step.
    scene.rig.newSounds();
    scene.rig.newEvents();
    play(scene, {
                    {"locked: a press does nothing", [](auto& s) { s.tap(1); }, "abcdef", {}, {}},
                    {"unlocked: it drags", [](auto& s) { s.rack->unlock(), s.press(1); }, "a_cdef", {}, {"tilePickUp"}},
                });
}

TEST(SymbolsBagViewTest, ATileFromTheBoardIsCarriedAndATappedOneGoesHomeWhenTheFingerLifts)
{
    RackScene scene({"a", "b", "c"});
    auto fromBoard = std::make_shared<game::gameplay::board::TileView>(scene.rig.textures, "k", 1);
    fromBoard->dressUpAsDraggableSymbol();
    // The finger goes down away from the rack before the tile is handed over, so the rack takes
    // over a touch that is already under way.
    scene.rig.touch(TouchPhase::Began, 300, 300);
    scene.rack->forceApplyDraggedSymbol(300, 300, fromBoard);
    // Held by its centre.
    EXPECT_EQ(fromBoard->localToGlobal({25, 25}), (Point{300, 300}));
    // With a, b and c in slots 0 to 2, the first free slot is kept for the carried tile.
    EXPECT_EQ(scene.rack->reservedSlot(), 3);

    // The request to go home waits for the finger: a second later the slot is still empty, and
    // only the release fills it. The flight then starts from there, so the position is checked
    // 0.25 s later.
    scene.rack->driveHomeTappedSymbol();
    scene.rig.advance(1);
    EXPECT_EQ(scene.layout(), "abc___");
    scene.rig.touch(TouchPhase::Ended, 300, 300);
    EXPECT_EQ(scene.layout(), "abck__");
    scene.rig.advance(0.25);
    EXPECT_EQ(fromBoard->x(), 3 * 71);
    EXPECT_EQ(fromBoard->y(), 0);
}

TEST(SymbolsBagViewTest, TakingOverABoardTileIsRefusedWhileOneIsCarriedOrTheRackIsFull)
{
    // Each case leaves one reason to refuse: the first rack has free slots but carries a tile, the
    // second carries nothing but is full.
    const struct {
        const char* name;
        Strings letters;
        bool carrying;
        std::string trace;
    } cases[] = {
        {"carrying", {"a"}, true, "Error :: Sorry, but you can't force me create draggable tile - i already have it"},
        {"full", SIX, false,
         "Error :: Sorry, but you can't force me create draggable tile - i don't have free cell for it"},
    };
    for (const auto& c : cases) {
        RackScene scene(c.letters);
        if (c.carrying) scene.press(0);
        // Taken after the press, so it includes the gap the carried tile left; the refusal must
        // not change the slots.
        const auto before = scene.layout();
        scene.rack->forceApplyDraggedSymbol(
            300, 300, std::make_shared<game::gameplay::board::TileView>(scene.rig.textures, "k", 1));
        EXPECT_EQ(scene.layout(), before) << c.name;
        EXPECT_EQ(scene.rig.env.traces.back(), c.trace) << c.name;
    }
}

TEST(SymbolsBagViewTest, AnExchangeSwapsTheSelectedTilesInSelectionOrderAndCompletesOnce)
{
    RackScene scene(SIX);
    scene.rack->startExchange();
    // Only the first selection is announced by an event; the later ones just click.
    play(scene,
         {
             {"select a", [](auto& s) { s.tap(0); }, "abcdef", {"select_symbol_to_exchange a"}, {"buttonClick"}},
             {"select c and b", [](auto& s) { s.tap(2), s.tap(1); }, "abcdef", {}, {"buttonClick", "buttonClick"}},
         });
    EXPECT_EQ(scene.tile(0).x(), -52);
    EXPECT_EQ(scene.tile(0).y(), -103);
    // The raised place follows the slot and not the order of selection: c was chosen second, yet
    // stands at -52 + 2 * 93 = 134.
    EXPECT_EQ(scene.tile(2).x(), -52 + 2 * 93);
    EXPECT_EQ(scene.rack->symbolsToExchange(), (Strings{"a", "c", "b"}));

    // New letters are matched to the selection order a, c, b, so "x" goes to slot 0, "*" to slot 2
    // and "y" to slot 1. The waits add up to 0.29, 0.31, 0.41, 0.51, 1.46 and 2.46 s, which puts
    // each change between two looks. The last wait runs well past 1.5 s so that a second
    // completion would show up.
    play(scene, {
                    {"submit",
                     [](auto& s) {
                         s.rack->submitExchange(Strings{"x", "*", "y"});
                     },
                     "abcdef",
                     {},
                     {"tileToBag", "tileToBag", "tileToBag", "recall"}},
                    {"0.29 s", [](auto& s) { s.rig.advance(0.29); }, "abcdef", {}, {}},
                    {"the first turns at 0.3 s", [](auto& s) { s.rig.advance(0.02); }, "xbcdef", {}, {"tileFromBag"}},
                    {"the second 0.1 s later", [](auto& s) { s.rig.advance(0.1); }, "xb*def", {}, {"tileFromBag"}},
                    {"the third", [](auto& s) { s.rig.advance(0.1); }, "xy*def", {}, {"tileFromBag"}},
                    {"no completion before 1.5 s", [](auto& s) { s.rig.advance(0.95); }, "xy*def", {}, {}},
                    {"one completion at 1.5 s", [](auto& s) { s.rig.advance(1); }, "xy*def", {"exchange_complete"}, {}},
                });
    EXPECT_TRUE(scene.tile(2).blank());
    EXPECT_FALSE(scene.tile(0).wild());
    // The swapped tiles must be back in the row with nothing left over from the turning animation.
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(scene.tile(slot).y(), 0);
        EXPECT_EQ(scene.tile(slot).rotation(), 0);
        EXPECT_EQ(scene.tile(slot).scaleX(), 1);
    }
}

TEST(SymbolsBagViewTest, DeselectingTheLastTileAndCancellingSendNoCompletion)
{
    RackScene scene(SIX);
    scene.rack->startExchange();
    // Removing the only selected tile empties the selection, so selecting a afterwards counts as a
    // first selection and sends its event again. Cancelling passes nullopt and keeps the letters;
    // the 2 s wait is longer than the 1.5 s a real exchange takes to complete.
    play(scene, {
                    {"select d", [](auto& s) { s.tap(3); }, "abcdef", {"select_symbol_to_exchange d"}, {"buttonClick"}},
                    {"deselect d",
                     [](auto& s) { s.tap(3); },
                     "abcdef",
                     {"deselect_all_symbols_to_exchange d"},
                     {"buttonClick"}},
                    {"select a and b",
                     [](auto& s) { s.tap(0), s.tap(1); },
                     "abcdef",
                     {"select_symbol_to_exchange a"},
                     {"buttonClick", "buttonClick"}},
                    {"cancel", [](auto& s) { s.rack->submitExchange(std::nullopt); }, "abcdef", {}, {"recall"}},
                    {"nothing completes", [](auto& s) { s.rig.advance(2); }, "abcdef", {}, {}},
                    {"tiles drag again", [](auto& s) { s.press(0); }, "_bcdef", {}, {"tilePickUp"}},
                });
    EXPECT_EQ(scene.tile(1).y(), 0);
    EXPECT_EQ(scene.tile(3).x(), 3 * 71);
}

TEST(SymbolsBagViewTest, ABlankTakesItsLetterFromTheKeyboardOnlyWhenItIsConfirmed)
{
    RackScene scene({"a", "*", "c"});
    // A blank reacts to the release and not to the press, so the press makes no sound and leaves
    // no gap.
    play(scene, {
                    {"press the blank: no drag", [](auto& s) { s.press(1); }, "a*c___", {}, {}},
                    {"its release selects it",
                     [](auto& s) { s.releaseAt(s.centre(1)); },
                     "a*c___",
                     {"press_on_blank_symbol *"},
                     {"buttonClick"}},
                });
    // The id that came with the selection is the key for setting the letter later, so it must be
    // that of the tapped tile. Meanwhile the other tiles take no touches.
    const int id = scene.rig.lastId;
    EXPECT_EQ(id, scene.tile(1).id());
    EXPECT_FALSE(scene.tile(0).touchable());
    EXPECT_EQ(scene.tile(1).button()->upState(), scene.rig.textures->regions["grid/Tile_gold_2"]);

    play(scene, {
                    {"choose k", [&](auto& s) { s.rack->setValueToTileWithId("k", id); }, "akc___", {}, {}},
                });
    // The chosen letter and its points already show, but the tile stays wild and gold until the
    // choice is submitted.
    EXPECT_TRUE(scene.tile(1).wild());
    EXPECT_TRUE(scene.tile(1).symbolImage()->visible());
    EXPECT_EQ(scene.tile(1).costLabel()->text(), "5");
    EXPECT_EQ(scene.tile(1).button()->upState(), scene.rig.textures->regions["grid/Tile_gold_2"]);

    // Ending the selection and submitting the values turn k into an ordinary tile and let the
    // others be touched again.
    scene.rack->stopSelectingBlank();
    scene.rack->submitValuesForBlankTiles();
    EXPECT_FALSE(scene.tile(1).wild());
    EXPECT_TRUE(scene.tile(0).touchable());
    play(scene, {{"k drags now", [](auto& s) { s.press(1); }, "a_c___", {}, {"tilePickUp"}}});

    // Without a chosen letter, the same two calls leave the tile a blank and only take the gold
    // look away.
    RackScene unchosen({"a", "*"});
    unchosen.tap(1);
    unchosen.rack->stopSelectingBlank();
    unchosen.rack->submitValuesForBlankTiles();
    EXPECT_TRUE(unchosen.tile(1).blank());
    EXPECT_EQ(unchosen.tile(1).button()->upState(), unchosen.rig.textures->regions["grid/Tile_white_1"]);
    EXPECT_EQ(unchosen.rack->symbols(), (Strings{"a", "*"}));
}

// Selecting a blank switches off touches on the other tiles. That state must not pass to the tiles
// dealt after a reset, even though the selection was never ended.
TEST(SymbolsBagViewTest, AResetWhileABlankIsSelectedDealsLiveTiles)
{
    RackScene scene({"a", "*", "c"});
    scene.tap(1);
    ASSERT_FALSE(scene.tile(0).touchable());
    scene.rack->reset();
    for (const auto& letter : SIX) scene.rack->addNewSymbol(letter);
    scene.rig.newSounds();
    scene.rig.newEvents();
    for (int slot = 0; slot < 6; ++slot) EXPECT_TRUE(scene.tile(slot).touchable()) << slot;
    play(scene, {{"a tile of the new rack drags", [](auto& s) { s.press(2); }, "ab_def", {}, {"tilePickUp"}}});
}

TEST(SymbolsBagViewTest, OnlyTheFirstFingerDrags)
{
    RackScene scene(SIX);
    // The finger with id 1 is ignored even though no other finger is down; the one with id 0 then
    // drags as usual.
    play(scene, {
                    {"a second finger", [](auto& s) { s.press(0, 1); }, "abcdef", {}, {}},
                    {"the first finger", [](auto& s) { s.press(1); }, "a_cdef", {}, {"tilePickUp"}},
                });
}
