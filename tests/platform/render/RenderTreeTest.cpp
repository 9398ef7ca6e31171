/*
 * Renders small display trees to an off-screen target and reads single pixels back. The fixture
 * builds a 64 x 64 target, a black stage and an atlas of four plain colours; a test adds objects
 * to the stage, calls renderFrame() and compares pixels at points worked out from position, scale,
 * rotation or skew. Other tests count draw calls and drawn frames, which shows how images are
 * batched and when an unchanged frame is skipped. The last one uses its own, much larger page to
 * check that a stretched region takes no colour from its neighbours.
 */
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "platform/textures/TextureAtlas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <cmath>
#include <numbers>

using namespace platform;
using display::Image;
using display::Quad;
using display::Sprite;
using display::Stage;

namespace {

// Four 8x8 regions side by side: red, green, blue, white.
textures::BitmapData atlasBitmap()
{
    textures::BitmapData data{32, 8, std::vector<uint8_t>(32 * 8 * 4)};
    const uint8_t colors[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = &data.pixels[(y * 32 + x) * 4];
            // The column picks the colour: x = 17 gives 17 / 8 = 2, blue.
            const uint8_t* c = colors[x / 8];
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
        }
    return data;
}

const char* kAtlasXml = R"(<TextureAtlas imagePath="test.png">
  <SubTexture name="red" x="0" y="0" width="8" height="8"/>
  <SubTexture name="green" x="8" y="0" width="8" height="8"/>
  <SubTexture name="blue" x="16" y="0" width="8" height="8"/>
  <SubTexture name="white" x="24" y="0" width="8" height="8"/>
</TextureAtlas>)";

// Drops the alpha byte, so comparisons depend on the visible colour alone.
uint32_t rgb(uint32_t argb)
{
    return argb & 0xFFFFFF;
}

// Shift 16 picks red, 8 green and 0 blue.
int channel(uint32_t argb, int shift)
{
    return int((argb >> shift) & 0xFF);
}

class RenderTreeTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the context and the renderer both
    // refer to the target, and the atlas's texture is made once the context exists.
    std::unique_ptr<render::RenderTarget> target = render::RenderTarget::headless(64, 64);
    textures::GpuContext context{target->renderer()};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(64, 64, 0x000000);
    display::StageRenderer renderer{*target};
    textures::TextureAtlas atlas{textures::Texture::fromBitmapData(atlasBitmap(), false), kAtlasXml};

    std::shared_ptr<Image> image(const std::string& region)
    {
        return std::make_shared<Image>(atlas.getTexture(region));
    }
};

TEST_F(RenderTreeTest, DrawsTransformedTintedAndTranslucentImagesFromOneAtlas)
{
    // A red image scaled to 16x16 at (2, 2).
    auto red = image("red");
    red->setPosition(2, 2);
    red->setScale(2);
    stage->addChild(red);

    // A green one mirrored horizontally: it extends to the left of its x.
    auto green = image("green");
    green->setPosition(40, 2);
    // The 8-wide region becomes 16 wide and runs left from x = 40, so it covers 24 to 40.
    green->setScaleX(-2);
    green->setScaleY(2);
    stage->addChild(green);

    // A blue one rotated a quarter turn about its top left: it covers x in [x - 8, x).
    auto blue = image("blue");
    blue->setPosition(60, 2);
    blue->setRotation(std::numbers::pi / 2);
    stage->addChild(blue);

    // A white image tinted yellow at half alpha inside a moved, scaled container.
    auto nested = std::make_shared<Sprite>();
    // The container's transform applies to its children: the 8 x 8 white image ends up 16 x 16 at
    // (2, 30), so the probe at (8, 36) is well inside it.
    nested->setPosition(2, 30);
    nested->setScale(2);
    auto tinted = image("white");
    tinted->setColor(0xFFFF00);
    tinted->setAlpha(0.5);
    nested->addChild(tinted);
    auto quad = std::make_shared<Quad>(4, 4, 0x00FFFF);
    quad->setPosition(10, 0);
    nested->addChild(quad);
    stage->addChild(nested);

    renderer.renderFrame(*stage);

    EXPECT_EQ(rgb(target->pixel(3, 3)), 0xFF0000u);
    // The red image spans 2 to 18 on both axes, so 17 is its last pixel and 19 is already
    // background.
    EXPECT_EQ(rgb(target->pixel(17, 17)), 0xFF0000u);
    EXPECT_EQ(rgb(target->pixel(19, 19)), 0x000000u);

    EXPECT_EQ(rgb(target->pixel(30, 10)), 0x00FF00u);  // mirrored to the left of x = 40
    EXPECT_EQ(rgb(target->pixel(41, 10)), 0x000000u);

    EXPECT_EQ(rgb(target->pixel(56, 5)), 0x0000FFu);  // rotated to the left of x = 60
    EXPECT_EQ(rgb(target->pixel(61, 5)), 0x000000u);

    const uint32_t half = target->pixel(8, 36);  // yellow at half alpha over black
    // Half of 255 is 127.5; the tolerance of 3 leaves room for rounding in tint and blending. Blue
    // must be exactly 0, as the yellow tint removes it.
    EXPECT_NEAR(channel(half, 16), 128, 3);
    EXPECT_NEAR(channel(half, 8), 128, 3);
    EXPECT_EQ(channel(half, 0), 0);
    EXPECT_EQ(rgb(target->pixel(23, 33)), 0x00FFFFu);  // quad at 2 + 10 * 2 = 22, 8 wide
    EXPECT_EQ(rgb(target->pixel(31, 33)), 0x000000u);
}

TEST_F(RenderTreeTest, ASkewedImageIsDrawnAsAParallelogram)
{
    // A red 32 x 32 image at (20, 10) with skewX 0.5: its bottom edge moves 32 sin 0.5 = 15.3 left.
    auto red = image("red");
    red->setScale(4);
    red->setSkewX(0.5);
    red->setPosition(20, 10);
    stage->addChild(red);
    renderer.renderFrame(*stage);

    EXPECT_EQ(rgb(target->pixel(21, 11)), 0xFF0000u);  // the top-left corner stays
    EXPECT_EQ(rgb(target->pixel(50, 11)), 0xFF0000u);
    // At y = 36, 26 below the top, the edges have moved about 26 tan 0.5 = 14.2 to the left, so
    // the row is red from about 5.8 to 37.8. That takes in x = 8 and x = 21 but not x = 45.
    EXPECT_EQ(rgb(target->pixel(8, 36)), 0xFF0000u);  // left of x = 20 near the bottom
    EXPECT_EQ(rgb(target->pixel(21, 36)), 0xFF0000u);
    EXPECT_EQ(rgb(target->pixel(45, 36)), 0x000000u);  // right of the leaning right edge
    EXPECT_EQ(rgb(target->pixel(8, 12)), 0x000000u);
    EXPECT_EQ(rgb(target->pixel(30, 40)), 0x000000u);  // below 10 + 32 cos 0.5 = 38.1
}

TEST_F(RenderTreeTest, ImagesOfOneTextureGoOutInOneCallUntilTheTextureChanges)
{
    for (const char* region : {"red", "green", "blue"}) stage->addChild(image(region));
    renderer.renderFrame(*stage);
    // Different regions do not split a batch, because all three share the atlas's one texture.
    EXPECT_EQ(renderer.support().drawCount(), 1);

    stage->addChild(std::make_shared<Quad>(4, 4));  // untextured
    stage->addChild(image("white"));
    auto hidden = image("red");
    hidden->setVisible(false);
    stage->addChild(hidden);
    renderer.renderFrame(*stage);
    // The first three images make one call, the untextured quad a second and the white image a
    // third. White cannot join the first batch, as it has to be painted after the quad. The hidden
    // image adds none, and the count covers this frame alone, without the call of the frame
    // before.
    EXPECT_EQ(renderer.support().drawCount(), 3);
}

// Only a frame that would look different from the one on the target is drawn, and the target
// always shows what the tree holds now.
TEST_F(RenderTreeTest, AFrameIsDrawnOnlyWhenSomethingItShowsHasChanged)
{
    auto red = image("red");
    stage->addChild(red);
    auto hidden = std::make_shared<Quad>(8, 8, 0x00FF00);
    hidden->setVisible(false);
    stage->addChild(hidden);
    auto quad = std::make_shared<Quad>(8, 8, 0x0000FF);
    quad->setPosition(32, 0);
    stage->addChild(quad);
    renderer.renderFrame(*stage);
    // The first frame has nothing to be compared with and is drawn; the total at the end builds on
    // this 1.
    ASSERT_EQ(renderer.drawnFrames(), 1);

    textures::BitmapData white{8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)};
    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawn;
        int x, y;
        uint32_t color;  // at (x, y) afterwards
    };
    // The steps build on one another, so their order matters. The hidden quad is moved to x = 40
    // without a redraw, yet once shown it must appear there, green at (44, 4). After red moves
    // from 0 to 16, (4, 4) shows the background and (20, 4) the image.
    const std::vector<Step> steps = {
        {"nothing", [] {}, false, 4, 4, 0xFF0000},
        {"a hidden object moved", [&] { hidden->setX(40); }, false, 4, 4, 0xFF0000},
        {"an image moved", [&] { red->setX(16); }, true, 20, 4, 0xFF0000},
        {"nothing again", [] {}, false, 4, 4, 0x000000},
        {"a quad's colour", [&] { quad->setColor(0x00FFFF); }, true, 36, 4, 0x00FFFF},
        {"the stage's colour", [&] { stage->setColor(0x404040); }, true, 4, 4, 0x404040},
        {"an object shown", [&] { hidden->setVisible(true); }, true, 44, 4, 0x00FF00},
        {"an image's texture changed to one at the same place",
         [&] { red->setTexture(textures::Texture::fromBitmapData(white, false)); }, true, 20, 4, 0xFFFFFF},
        {"the target invalidated", [&] { renderer.invalidate(); }, true, 20, 4, 0xFFFFFF},
        {"the last change undone", [&] { hidden->setVisible(false); }, true, 44, 4, 0x404040},
    };
    for (const auto& step : steps) {
        const int64_t before = renderer.drawnFrames();
        step.change();
        renderer.renderFrame(*stage);
        EXPECT_EQ(renderer.drawnFrames() - before, step.drawn ? 1 : 0) << step.what;
        // Checked for skipped frames too: the target must still hold the right picture when
        // nothing was drawn.
        EXPECT_EQ(rgb(target->pixel(step.x, step.y)), step.color) << step.what;
    }

    // With skipping off, two identical frames are both drawn. The total is 1 first frame + 7 drawn
    // steps + 2 = 10; adding a step to the table changes it.
    renderer.setSkipUnchangedFrames(false);
    renderer.renderFrame(*stage);
    renderer.renderFrame(*stage);
    EXPECT_EQ(renderer.drawnFrames(), 10);
}

TEST_F(RenderTreeTest, ScreenshotsAreSavedAsPng)
{
    auto quad = std::make_shared<Quad>(10, 10, 0x336699);
    quad->setPosition(5, 5);
    stage->addChild(quad);
    renderer.renderFrame(*stage);

    const auto path = std::filesystem::path(TAVVIX_BINARY_DIR) / "render_tree_screenshot.png";
    ASSERT_TRUE(target->savePng(path.string()));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr);
    // The loaded PNG may have another pixel layout; after the conversion each 32-bit word reads as
    // 0xAARRGGBB, whatever the file held.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(rgba->w, 64);
    EXPECT_EQ(rgba->h, 64);
    // The pitch is a row's length in bytes and may include padding, so the step to row 8 is taken
    // on a byte pointer before the cast to pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + 8 * rgba->pitch);
    // The quad covers 5 to 15 on both axes: column 8 of this row is inside it, column 20 is
    // background.
    EXPECT_EQ(row[8] & 0xFFFFFF, 0x336699u);
    EXPECT_EQ(row[20] & 0xFFFFFF, 0u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
    // A path that cannot be written has to be reported through the result.
    EXPECT_FALSE(target->savePng("/nonexistent-folder/x.png"));
}

}  // namespace

// A small region of a big atlas page stretched over a whole screen, as the background mask is:
// every pixel must come from the region, none from its neighbours on the page.
TEST(RenderTreeStretch, ASmallRegionOfABigPageStretchedOverTheScreenShowsOnlyThatRegion)
{
    constexpr int PAGE_WIDTH = 2048, PAGE_HEIGHT = 1356, SCREEN_WIDTH = 682, SCREEN_HEIGHT = 1024;
    auto target = render::RenderTarget::headless(SCREEN_WIDTH, SCREEN_HEIGHT);
    textures::GpuContext context{target->renderer()};
    textures::BitmapData page{PAGE_WIDTH, PAGE_HEIGHT, std::vector<uint8_t>(PAGE_WIDTH * PAGE_HEIGHT * 4)};
    for (int y = 0; y < PAGE_HEIGHT; ++y)
        for (int x = 0; x < PAGE_WIDTH; ++x) {
            // The same rectangle as in the atlas text below: 1978 + 64 = 2042 and 2 + 96 = 98.
            // Inside is green and outside is red, so any colour taken from a neighbour shows.
            const bool inRegion = x >= 1978 && x < 2042 && y >= 2 && y < 98;
            uint8_t* p = &page.pixels[(y * PAGE_WIDTH + x) * 4];
            p[0] = inRegion ? 0 : 255, p[1] = inRegion ? 255 : 0, p[2] = 0, p[3] = 255;
        }
    textures::TextureAtlas atlas(textures::Texture::fromBitmapData(page, false),
                                 R"(<TextureAtlas imagePath="page.png">
                                      <SubTexture name="mask" x="1978" y="2" width="64" height="96"/>
                                    </TextureAtlas>)");
    auto stage = std::make_shared<Stage>(SCREEN_WIDTH, SCREEN_HEIGHT);
    auto mask = std::make_shared<Image>(atlas.getTexture("mask"));
    // Stretches 64 to 682 and 96 to 1024, about 10.7 times each way, so blending across the
    // region's border would be wide enough to see.
    mask->setWidth(SCREEN_WIDTH);
    mask->setHeight(SCREEN_HEIGHT);
    stage->addChild(mask);
    display::StageRenderer renderer(*target);
    renderer.renderFrame(*stage);

    int wrong = 0;
    // Steps of 7 are shorter than the 10.7 screen pixels that one page pixel covers, so each
    // column and row of the region is sampled, including those at its border. The outermost screen
    // pixels are left out.
    for (int y = 1; y < SCREEN_HEIGHT - 1; y += 7)
        for (int x = 1; x < SCREEN_WIDTH - 1; x += 7) wrong += rgb(target->pixel(x, y)) != 0x00FF00u;
    EXPECT_EQ(wrong, 0);
}
