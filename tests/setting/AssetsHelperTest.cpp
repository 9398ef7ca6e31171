/*
 * Checks that AssetsHelper builds the expected file paths and asset names from constants, a
 * texture folder, multipliers and difficulties. The texture folder is static state that changes
 * texture and font paths but not config paths, so the fixture puts it back after each test.
 */
#include "setting/AssetsHelper.h"

#include <gtest/gtest.h>

using setting::AssetsHelper;
using setting::config::MultiplierConfig;
using setting::config::MultiplierSchemeEntry;

namespace {

class AssetsHelperTest : public ::testing::Test {
protected:
    // Without this reset a test that sets "2" would leave 2x paths to whichever test runs next.
    void TearDown() override { AssetsHelper::setTextureFolder("1"); }
};

}  // namespace

TEST_F(AssetsHelperTest, PathsFollowTheTextureFolder)
{
    EXPECT_EQ(AssetsHelper::getTexturePath(AssetsHelper::ATLAS_GAMEPANEL_GRAPHIC0),
              "assetsPlatformSpecific/textures/1x/gameAtlas0.png");
    AssetsHelper::setTextureFolder("2");
    EXPECT_EQ(AssetsHelper::getTexturePath(AssetsHelper::ATLAS_GAMEPANEL_GRAPHIC0),
              "assetsPlatformSpecific/textures/2x/gameAtlas0.png");
    EXPECT_EQ(AssetsHelper::getFontConfigPath(AssetsHelper::FONT_BIG_BLUE + ".xml"),
              "assetsPlatformSpecific/textures/2x/fonts/CenturyGothicBlueBig.xml");
    EXPECT_EQ(AssetsHelper::getConfigPath(AssetsHelper::GAME_SETTINGS_TXT), "assets/config/settings.txt");
    EXPECT_EQ(AssetsHelper::getGUIConfigPath(AssetsHelper::GUI_GAMEPANEL_XML),
              "assetsPlatformSpecific/config/gui/GamePanel.xml");
}

TEST_F(AssetsHelperTest, MultiplierNames)
{
    const MultiplierConfig redX3(MultiplierSchemeEntry{"red", "3", 3, 0});
    const MultiplierConfig blueX2(MultiplierSchemeEntry{"blue", "2", 2, 0});
    // The tile is chosen by colour and factor together, so the two samples differ in both.
    EXPECT_EQ(AssetsHelper::getMultiplierTileAsset(redX3.type(), redX3.value()), AssetsHelper::GRID_TILE_RED_X3);
    EXPECT_EQ(AssetsHelper::getMultiplierTileAsset(blueX2.type(), blueX2.value()), AssetsHelper::GRID_TILE_BLUE_X2);
    EXPECT_EQ(AssetsHelper::getMultiplierAnimationByMultiplierConfig(redX3), "animations/x3red");
    EXPECT_EQ(AssetsHelper::getMultiplierAnimationByMultiplierConfig(blueX2), "animations/x2blue");
    // A cell without a multiplier has no animation, and the answer is an empty name, not an error.
    EXPECT_EQ(AssetsHelper::getMultiplierAnimationByMultiplierConfig(std::nullopt), "");
}

TEST_F(AssetsHelperTest, OpponentIconsByDifficulty)
{
    // Difficulties 1 to 3 have icons, and the big form adds "_1" to the name. The last two rows
    // lie just outside that range and give an empty name.
    const struct {
        int difficulty;
        bool big;
        std::string name;
    } cases[] = {
        {1, false, "grid/icon_character_easy"},
        {2, true, "grid/icon_character_medium_1"},
        {3, false, "grid/icon_character_hard"},
        {3, true, "grid/icon_character_hard_1"},
        {0, false, ""},
        {4, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetsHelper::getOpponentIconAssetByDifficulty(c.difficulty, c.big), c.name) << c.difficulty;
}
