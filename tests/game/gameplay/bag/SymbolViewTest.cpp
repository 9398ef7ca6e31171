/*
 * Checks how a letter tile looks by reducing its display objects to a plain Look value and
 * comparing that with an expected one. One test builds a new tile for each letter, the other leads
 * a single tile through selection, letter choice, confirmation and reuse. Textures are compared by
 * the name under which the rig registered them, so a failure prints a readable region name.
 */
#include "game/gameplay/bag/SymbolView.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "support/views/ViewsRig.h"

#include <gtest/gtest.h>

using game::gameplay::bag::SymbolView;
using support::views::ViewsRig;

namespace {

// A snapshot of what can be seen of a tile. Hidden parts become empty strings, so a hidden label
// and one without text compare equal.
struct Look {
    bool blank, wild;
    std::string glyph;   // region of the visible letter image, "" when none shows
    std::string points;  // the visible points label, "" when hidden
    std::string face;
    double buttonScale;
};

Look lookOf(const ViewsRig& rig, const SymbolView& tile)
{
    // Looks the texture up backwards, from region to name; a texture that is not registered in the
    // rig gives "".
    const auto regionOf = [&](const auto& texture) {
        for (const auto& [name, region] : rig.textures->regions)
            if (region == texture) return name;
        return std::string();
    };
    const auto* image = tile.symbolImage();
    return {tile.blank(),
            tile.wild(),
            image && image->visible() ? regionOf(image->texture()) : "",
            tile.costLabel()->visible() ? tile.costLabel()->text() : "",
            regionOf(tile.button()->upState()),
            tile.button()->scaleX()};
}

void expectLook(const ViewsRig& rig, const SymbolView& tile, const Look& expected, const char* what)
{
    const Look look = lookOf(rig, tile);
    EXPECT_EQ(look.blank, expected.blank) << what;
    EXPECT_EQ(look.wild, expected.wild) << what;
    EXPECT_EQ(look.glyph, expected.glyph) << what;
    EXPECT_EQ(look.points, expected.points) << what;
    EXPECT_EQ(look.face, expected.face) << what;
    EXPECT_EQ(look.buttonScale, expected.buttonScale) << what;
}

const std::string WHITE = "grid/Tile_white_1";
const std::string GOLD = "grid/Tile_gold_2";

}  // namespace

TEST(SymbolViewTest, ATileShowsTheUpperCaseGlyphAndThePointsOfItsLetter)
{
    ViewsRig rig;
    // The number in the glyph name is the character code of the upper-case letter: both "q" and
    // "Q" end in 81, the code of 'Q'.
    const struct {
        std::string letter;
        Look look;
    } cases[] = {
        {"q", {false, false, "font/CenturyGothicBlueBig_81", "10", WHITE, 1}},
        {"Q", {false, false, "font/CenturyGothicBlueBig_81", "10", WHITE, 1}},
        {"*", {true, true, "", "", WHITE, 1}},
        {"#", {false, false, "", "", WHITE, 1}},  // no glyph and no points: still a tile
    };
    for (const auto& c : cases) {
        SymbolView tile(rig.textures, c.letter, 1);
        expectLook(rig, tile, c.look, c.letter.c_str());
    }
    SymbolView q(rig.textures, "q", 1);
    // The tile is 50 wide: int(18.5) puts the glyph at 18, and the points label starts at 25.
    EXPECT_EQ(q.symbolImage()->x(), int(50 * 0.37));
    EXPECT_EQ(q.costLabel()->x(), 50 - 20 - 5);
}

TEST(SymbolViewTest, ABlankStaysWildWithItsLetterUntilUnwildAndLooksChangeOnlyWhereTheyMay)
{
    ViewsRig rig;
    SymbolView tile(rig.textures, "*", 1);
    // The steps share one tile and each starts from the look the previous one left, so their order
    // matters. Blank means no letter is chosen, while wild outlasts the choice: after "e" the tile
    // is wild but not blank, and only unwild() makes it plain. A reset tile is blank without being
    // wild, unlike one given "*".
    const struct {
        const char* what;
        std::function<void(SymbolView&)> act;
        Look look;
    } steps[] = {
        {"selected", [](auto& t) { t.showSelectionWild(); }, {true, true, "", "", GOLD, 1.5}},
        {"a blank keeps the selected look",
         [](auto& t) { t.showApplySymbolToWild(); },
         {true, true, "", "", GOLD, 1.5}},
        {"given e", [](auto& t) { t.setSymbol("e"); }, {false, true, "font/CenturyGothicBlueBig_69", "1", GOLD, 1.5}},
        {"applied",
         [](auto& t) { t.showApplySymbolToWild(); },
         {false, true, "font/CenturyGothicBlueBig_69", "1", WHITE, 1}},
        {"confirmed", [](auto& t) { t.unwild(); }, {false, false, "font/CenturyGothicBlueBig_69", "1", WHITE, 1}},
        {"a plain tile ignores wild looks",
         [](auto& t) { t.showSelectionWild(); },
         {false, false, "font/CenturyGothicBlueBig_69", "1", WHITE, 1}},
        {"given * it is a blank again", [](auto& t) { t.setSymbol("*"); }, {true, true, "", "", WHITE, 1}},
        {"pooled", [](auto& t) { t.reset(); }, {true, false, "", "", WHITE, 1}},
        {"dealt b", [](auto& t) { t.setSymbol("b"); }, {false, false, "font/CenturyGothicBlueBig_66", "3", WHITE, 1}},
        {"coloured",
         [](auto& t) { t.setColor("green"); },
         {false, false, "font/CenturyGothicBlueBig_66", "3", "grid/Tile_green", 1}},
        {"the default look for any tile",
         [](auto& t) { t.showDefaultView(); },
         {false, false, "font/CenturyGothicBlueBig_66", "3", WHITE, 1}},
    };
    for (const auto& step : steps) {
        step.act(tile);
        expectLook(rig, tile, step.look, step.what);
    }
}
