// The progress screen's compiled-in pictures: each decodes, the tile and the logo drawn from the
// same sources as the game's background tile and the intro's logo.
#include "core/app/preloader/ApplicationPreloaderPictures.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>

using core::app::preloader::ApplicationPreloaderPictures;
using platform::textures::BitmapData;

namespace {

struct Size {
    int width = 0, height = 0;
};

// The size of a region of the 1x atlas, one pixel a design unit.
Size designSize(const std::string& region)
{
    pugi::xml_document atlas;
    EXPECT_TRUE(atlas.load_file(TAVVIX_GAME_DIR "/assetsPlatformSpecific/textures/1x/gameAtlas0.xml"));
    const auto sub = atlas.child("TextureAtlas").find_child_by_attribute("SubTexture", "name", region.c_str());
    return {sub.attribute("width").as_int(), sub.attribute("height").as_int()};
}

int opaquePixels(const BitmapData& picture)
{
    int count = 0;
    for (size_t i = 3; i < picture.pixels.size(); i += 4) count += picture.pixels[i] == 255;
    return count;
}

}  // namespace

TEST(ApplicationPreloaderPicturesTest, TheFourPicturesDecodeFromTheGamesOwnArt)
{
    const BitmapData tile = ApplicationPreloaderPictures::backgroundTile();
    const Size tileSize = designSize("grid/BG_tile");
    EXPECT_EQ(tile.width, tileSize.width);
    EXPECT_EQ(tile.height, tileSize.height);
    EXPECT_EQ(opaquePixels(tile), tile.width * tile.height) << "the tile covers the stage";

    // The logo at twice the intro's size, as the screen halves the others.
    const BitmapData logo = ApplicationPreloaderPictures::logo();
    const Size logoSize = designSize("grid/Logo");
    EXPECT_EQ(logo.width, 2 * logoSize.width);
    EXPECT_EQ(logo.height, 2 * logoSize.height);
    EXPECT_GT(opaquePixels(logo), logo.width * logo.height / 5);

    // The bar fits inside its back, both drawn.
    const BitmapData back = ApplicationPreloaderPictures::barBack();
    const BitmapData bar = ApplicationPreloaderPictures::bar();
    EXPECT_LT(bar.width, back.width);
    EXPECT_LT(bar.height, back.height);
    EXPECT_GT(opaquePixels(back), 0);
    EXPECT_GT(opaquePixels(bar), bar.width * bar.height / 2);
}
