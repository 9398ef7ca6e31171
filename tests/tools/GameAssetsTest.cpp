// The built game tree: every picture the screens name is in the atlases of both resolutions
// at three times its size in 2x, every animation plays from one page, and every file the two
// start-up manifests list is there at both resolutions.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Root for the paths built below. Each use adds its own leading slash, so the value needs none at
// its end.
const std::string GAME = TAVVIX_GAME_DIR;
// Compared with the far edges of regions in atlas pixels, on both axes.
constexpr int MAX_PAGE_SIDE = 4096;

// Keeps the page index beside the size, so that frames of one animation can be compared by page.
// Positions are left out, which is why the page limit test reads the XML again.
struct Region {
    int page, width, height;
};

// name -> region of the atlas pages of one resolution folder
std::map<std::string, Region> regions(const std::string& folder, int pages)
{
    std::map<std::string, Region> found;
    // Pages are numbered from 0, so a count of 2 reads gameAtlas0 and gameAtlas1. A count above
    // the real one fails the load check; one below it leaves the rest of the regions out of the
    // map.
    for (int page = 0; page < pages; ++page) {
        const std::string base =
            GAME + "/assetsPlatformSpecific/textures/" + folder + "/gameAtlas" + std::to_string(page);
        pugi::xml_document doc;
        // A non-fatal check, because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a map. After a failed load the document is empty, the loop
        // adds nothing, and later lookups miss that page's names.
        EXPECT_TRUE(doc.load_file((base + ".xml").c_str())) << base;
        // Assigning by name means that a region listed twice keeps the entry read last. A missing
        // size attribute reads as 0.
        for (auto sub : doc.child("TextureAtlas").children("SubTexture"))
            found[sub.attribute("name").value()] = {page, sub.attribute("width").as_int(),
                                                    sub.attribute("height").as_int()};
    }
    return found;
}

// Matched exactly, including case, against the names in the atlas XML. A picture newly used by a
// screen is checked by name only once it is added here.
const std::vector<std::string> SCREEN_REGIONS{"grid/board_green",
                                              "grid/board_yellow",
                                              "grid/score_bar_2",
                                              "grid/player_icon",
                                              "grid/button_4",
                                              "grid/button_4Rollover",
                                              "grid/frame_3",
                                              "grid/button_6",
                                              "grid/button_6Rollover",
                                              "grid/button_7",
                                              "grid/button_7Rollover",
                                              "grid/icon_character_easy",
                                              "grid/icon_character_medium",
                                              "grid/icon_character_hard",
                                              "grid/icon_character_easy_1",
                                              "grid/icon_character_medium_1",
                                              "grid/icon_character_hard_1",
                                              "grid/Tile_white",
                                              "grid/Tile_red_x2",
                                              "grid/Tile_red_x3",
                                              "grid/Tile_blue_x2",
                                              "grid/Tile_blue_x3",
                                              "grid/Tile_white_1",
                                              "grid/Tile_gold_2",
                                              "grid/Tile_green",
                                              "grid/Tile_blue",
                                              "grid/Tile_red",
                                              "grid/board_3_1",
                                              "grid/board_3_2",
                                              "grid/board_1_1",
                                              "grid/board_1_2",
                                              "grid/board_4_1",
                                              "grid/board_4_2",
                                              "grid/Logo",
                                              "grid/play",
                                              "grid/button_exit",
                                              "grid/button_help",
                                              "grid/button_sound_1",
                                              "grid/button_sound_2",
                                              "grid/Icon_user",
                                              "grid/Medal",
                                              "grid/you_win",
                                              "grid/you_lose",
                                              "grid/GameOver",
                                              "grid/white_bg",
                                              "grid/BG_tile",
                                              "grid/mask",
                                              "popup/BtnPlaySoloRollOut",
                                              "popup/BtnPlaySoloRollover",
                                              "popup/BtnDifficultyRollOut",
                                              "grid/button_1",
                                              "grid/button_2",
                                              "grid/button_3",
                                              "grid/Tile_gold_3",
                                              "grid/Tile_gold_1",
                                              "grid/blink"};

// Prefixes of frame names, not whole names. None is the beginning of another, so the frames of two
// animations cannot be counted together, and grid/blink stays out because its folder differs.
const char* const ANIMATIONS[] = {"animations/blink", "animations/x2red", "animations/x3red", "animations/x2blue",
                                  "animations/x3blue"};

// GoogleTest builds a new fixture for each test, so both maps are read afresh and no test depends
// on another.
class GameAssetsTest : public ::testing::Test {
protected:
    // The second argument is the number of atlas pages in the folder, and it has to change when
    // the atlases are split differently.
    std::map<std::string, Region> one = regions("1x", 1);
    std::map<std::string, Region> two = regions("2x", 2);
};

}  // namespace

TEST_F(GameAssetsTest, EveryScreenRegionIsInBothResolutionsAtThreeTimesItsSize)
{
    for (const std::string& name : SCREEN_REGIONS) {
        ASSERT_TRUE(one.contains(name)) << name;
        ASSERT_TRUE(two.contains(name)) << name;
    }
    // Also the glyph regions, so the rule holds for every picture the atlases carry.
    for (const auto& [name, small] : one) {
        // Stops the test before at() below would throw for the same name.
        ASSERT_TRUE(two.contains(name)) << name;
        const Region& big = two.at(name);
        // One pixel of slack leaves room for rounding: a region 64 wide may be 191, 192 or 193
        // wide in 2x.
        EXPECT_LE(std::abs(big.width - 3 * small.width), 1) << name;
        EXPECT_LE(std::abs(big.height - 3 * small.height), 1) << name;
    }
    // The loop has shown that each 1x name is also in 2x. With equal counts, 2x can have no name
    // of its own, so the two sets are the same.
    EXPECT_EQ(one.size(), two.size());
}

// Only the 1x sizes are fixed here; the test above ties 2x to them, so a face of 64 comes to about
// 192. A name that is absent makes at() throw, which fails the test.
TEST_F(GameAssetsTest, TileFacesAndCellsHaveTheSizesTheRackAndBoardAreLaidOutFrom)
{
    for (const char* face :
         {"grid/Tile_white_1", "grid/Tile_green", "grid/Tile_blue", "grid/Tile_red", "grid/Tile_gold_2"})
        EXPECT_TRUE(one.at(face).width == 64 && one.at(face).height == 64) << face;
    for (const char* cell :
         {"grid/Tile_white", "grid/Tile_red_x2", "grid/Tile_red_x3", "grid/Tile_blue_x2", "grid/Tile_blue_x3"})
        EXPECT_TRUE(one.at(cell).width == 50 && one.at(cell).height == 50) << cell;
}

TEST_F(GameAssetsTest, EveryAnimationHasEightToTwelveFramesOnOnePage)
{
    for (const auto* atlas : {&one, &two})
        for (const std::string prefix : ANIMATIONS) {
            std::vector<Region> frames;
            // The map is sorted by name, so the names with one prefix lie side by side. The walk
            // starts at the first name not less than the prefix and ends at the first without it:
            // for animations/x2blue it stops before the frames of animations/x2red.
            for (auto it = atlas->lower_bound(prefix); it != atlas->end() && it->first.starts_with(prefix); ++it)
                frames.push_back(it->second);
            EXPECT_GE(frames.size(), 8u) << prefix;
            EXPECT_LE(frames.size(), 12u) << prefix;
            // With no frames the loop body does not run, so front() is never called on an empty
            // vector.
            for (const Region& frame : frames) EXPECT_EQ(frame.page, frames.front().page) << prefix;
        }
}

TEST_F(GameAssetsTest, NoPageIsLargerThanTheLimit)
{
    for (const std::string page : {"1x/gameAtlas0", "2x/gameAtlas0", "2x/gameAtlas1"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((GAME + "/assetsPlatformSpecific/textures/" + page + ".xml").c_str()));
        for (auto sub : doc.child("TextureAtlas").children("SubTexture")) {
            // The right edge is the left position plus the width: 4000 + 96 = 4096 still passes,
            // 4000 + 97 does not.
            EXPECT_LE(sub.attribute("x").as_int() + sub.attribute("width").as_int(), MAX_PAGE_SIDE) << page;
            EXPECT_LE(sub.attribute("y").as_int() + sub.attribute("height").as_int(), MAX_PAGE_SIDE) << page;
        }
    }
}

TEST(GameManifests, EveryListedFileIsInTheGameTreeAtBothResolutions)
{
    // Counts manifest entries, not files looked up: an entry adds one although it is checked for
    // two folders.
    int listed = 0;
    for (const char* manifest : {"assets/config/assets.xml", "assetsPlatformSpecific/config/assets.xml"}) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((GAME + "/" + manifest).c_str())) << manifest;
        for (auto asset : doc.child("assets").children()) {
            ASSERT_STREQ(asset.attribute("type").value(), "file") << manifest;
            const std::string path = asset.attribute("path").value();
            ++listed;
            for (const char* folder : {"1", "2"}) {
                std::string resolved = path;
                // Replaces the three characters of the placeholder, so a/{r}x/b.png becomes
                // a/1x/b.png and then a/2x/b.png. A path without it stays as it is, and the same
                // file is looked up twice.
                if (const auto at = resolved.find("{r}"); at != std::string::npos) resolved.replace(at, 3, folder);
                EXPECT_TRUE(std::filesystem::is_regular_file(GAME + "/" + resolved)) << resolved;
            }
        }
    }
    // Guards against a manifest that loads but lists nothing, which would pass the loop unchecked.
    // Only the total of 24 is compared, so adding or removing an entry means changing this number.
    EXPECT_EQ(listed, 1 + 23);

    pugi::xml_document fallbacks;
    ASSERT_TRUE(fallbacks.load_file((GAME + "/assetsPlatformSpecific/data/locale/fallbacks.xml").c_str()));
    EXPECT_TRUE(fallbacks.document_element());
    // The root element must exist but hold nothing. Comments and blank space inside it do not
    // count, since pugixml drops both by default.
    EXPECT_FALSE(fallbacks.document_element().first_child());
}
