/*
 * Checks textures that are created, looked up by name and disposed through a GpuContext on a
 * headless render target. An atlas cuts named SubTextures out of one texture, with XML numbers in
 * pixels and the results in points, so the scale of the texture divides them. The context keeps
 * count of the root textures and restores the living ones after a loss. Tests that need a context
 * use the fixture; the one without it checks that the factories refuse to work.
 */
#include "platform/textures/TextureAtlas.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "platform/textures/MissingContextError.h"
#include "platform/textures/RootTexture.h"
#include "platform/textures/SubTexture.h"

#include <gtest/gtest.h>

using namespace platform;
using textures::GpuContext;
using textures::RootTexture;
using textures::SubTexture;
using textures::Texture;
using textures::TextureAtlas;

namespace {

class TexturesTest : public ::testing::Test {
protected:
    // Declared before the context, which uses its renderer: members are destroyed in reverse
    // order, so the context goes first.
    std::unique_ptr<render::RenderTarget> target = render::RenderTarget::headless(16, 16);
    GpuContext context{target->renderer()};
};

TEST_F(TexturesTest, AtlasReadsRegionsAndFramesInImagePixels)
{
    auto texture = Texture::empty(64, 32, true, false, false, 2);  // 128x64 pixels, 2 per point
    TextureAtlas atlas(texture, R"(<TextureAtlas imagePath="gameAtlas0.png">
        <SubTexture name="grid/BG_tile" x="0" y="0" width="64" height="32"/>
        <SubTexture name="anim/blink_01" x="64" y="0" width="20" height="10" frameX="-4" frameY="-2" frameWidth="40" frameHeight="20"/>
    </TextureAtlas>)");

    EXPECT_EQ(atlas.imagePath(), "gameAtlas0.png");
    auto tile = std::dynamic_pointer_cast<SubTexture>(atlas.getTexture("grid/BG_tile"));
    ASSERT_TRUE(tile);
    // The 64x32 pixels of the XML are halved by the scale of 2.
    EXPECT_EQ(tile->region(), (Texture::Rectangle{0, 0, 32, 16}));
    EXPECT_DOUBLE_EQ(tile->width(), 32);
    // These are fractions of the whole image: 64 of 128 pixels across and 32 of 64 down.
    EXPECT_EQ(tile->uvRect(), (Texture::Rectangle{0, 0, 0.5, 0.5}));

    auto blink = atlas.getTexture("anim/blink_01");
    EXPECT_DOUBLE_EQ(blink->width(), 20);  // the frame's size, not the trimmed area's
    // The trimmed area is 20 pixels wide, which is 10 points.
    EXPECT_DOUBLE_EQ(blink->contentWidth(), 10);
    // The frame is halved like the region, offsets included: -4, -2, 40, 20 becomes -2, -1, 20,
    // 10. The negative offset places the trimmed area 2 points right and 1 point down inside the
    // frame.
    EXPECT_EQ(*blink->frame(), (Texture::Rectangle{-2, -1, 20, 10}));
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
    EXPECT_EQ(atlas.getTexture("grid/BG_tile"), tile);  // the same object every time
}

TEST_F(TexturesTest, PrefixLookupsAppendInNameOrder)
{
    // The entries are out of order in the XML, so a sorted result cannot come from the order of
    // reading. "blinker" shares the letters but not the underscore and must stay out of the
    // matches.
    TextureAtlas atlas(Texture::empty(16, 16, true, false), R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="animations/blink_02" x="0" y="0" width="1" height="1"/>
        <SubTexture name="animations/blink_00" x="1" y="0" width="1" height="1"/>
        <SubTexture name="animations/blinker" x="2" y="0" width="1" height="1"/>
        <SubTexture name="animations/blink_01" x="3" y="0" width="1" height="1"/>
        <SubTexture name="animations/x2red_00" x="4" y="0" width="1" height="1"/>
    </TextureAtlas>)");

    EXPECT_EQ(atlas.getNames("animations/blink_"),
              (std::vector<std::string>{"animations/blink_00", "animations/blink_01", "animations/blink_02"}));
    // The list starts with one null entry, so the three matches take the places 1 to 3.
    TextureAtlas::TextureList list{nullptr};
    atlas.getTextures("animations/blink_", list);
    ASSERT_EQ(list.size(), 4u);  // appended after what was there
    EXPECT_EQ(list[1], atlas.getTexture("animations/blink_00"));
    EXPECT_EQ(list[3], atlas.getTexture("animations/blink_02"));
    EXPECT_TRUE(atlas.getNames("none/").empty());
    EXPECT_EQ(atlas.getNames().size(), 5u);
}

TEST_F(TexturesTest, MalformedAtlasXmlIsRefused)
{
    auto texture = Texture::empty(4, 4, true, false);
    // The three inputs are no document at all, one that breaks off in its first tag, and
    // well-formed XML with the wrong root element.
    for (const char* xml : {"", "<TextureAtlas", "<Atlas><SubTexture name=\"a\"/></Atlas>"})
        EXPECT_THROW(TextureAtlas(texture, xml), std::invalid_argument) << xml;
    // An entry without a name is skipped and does not make the atlas fail.
    TextureAtlas unnamed(texture, R"(<TextureAtlas><SubTexture x="1" y="1" width="1" height="1"/></TextureAtlas>)");
    EXPECT_TRUE(unnamed.getNames().empty());
}

TEST_F(TexturesTest, EmptyUsesExactSizeUnlessMipMappedOrPowerOfTwo)
{
    // With mipmaps the sides grow to powers of two: 100x60 needs a 128x64 root, and a SubTexture
    // on it still reports 100x60. At 128x64 nothing has to grow, so the root itself is returned;
    // without mipmaps odd sizes stay exact.
    struct Case {
        double width, height;
        bool mipMapping;
        int nativeWidth, nativeHeight;
        bool sub;
    };
    for (const Case& c : {Case{100, 60, false, 100, 60, false}, Case{100, 60, true, 128, 64, true},
                          Case{128, 64, true, 128, 64, false}, Case{1, 18, false, 1, 18, false}}) {
        auto texture = Texture::empty(c.width, c.height, true, c.mipMapping, false, 1);
        EXPECT_EQ(texture->root()->nativeWidth(), c.nativeWidth) << c.width << "x" << c.height;
        EXPECT_EQ(texture->root()->nativeHeight(), c.nativeHeight);
        EXPECT_EQ(dynamic_cast<SubTexture*>(texture.get()) != nullptr, c.sub);
        EXPECT_DOUBLE_EQ(texture->width(), c.width);
        EXPECT_DOUBLE_EQ(texture->height(), c.height);
    }
}

TEST_F(TexturesTest, ScaleZeroOrLessMeansTheContentScaleFactor)
{
    // fromColor gets no scale here, so it takes the factor 3 from the context: 2 points become 6
    // native pixels, while width still answers in points.
    context.setContentScaleFactor(3);
    auto texture = Texture::fromColor(2, 3, 0xFF00FF00);
    EXPECT_DOUBLE_EQ(texture->scale(), 3);
    EXPECT_EQ(texture->root()->nativeWidth(), 6);
    EXPECT_DOUBLE_EQ(texture->width(), 2);
}

TEST_F(TexturesTest, DisposingASubTextureFreesItsRootOnlyWhenItOwnsIt)
{
    auto root = std::make_shared<RootTexture>(context, 8, 8, 1);
    SubTexture borrowed(root, {0, 0, 4, 4});
    borrowed.dispose();
    EXPECT_FALSE(root->isDisposed());
    // The last argument hands the root over to the SubTexture, so disposing it disposes the root
    // as well.
    SubTexture owning(root, {0, 0, 4, 4}, true);
    owning.dispose();
    EXPECT_TRUE(root->isDisposed());
    EXPECT_EQ(root->nativeTexture(), nullptr);
    // The shared pointer still keeps the root object alive; the context must drop it on dispose
    // and not wait for the destructor.
    EXPECT_EQ(context.rootCount(), 0u);
}

TEST(TexturesWithoutContext, FactoriesThrowTheMissingContextError)
{
    // A context left over from another test would make the factories succeed, so its absence is
    // asserted first.
    ASSERT_EQ(GpuContext::current(), nullptr);
    EXPECT_THROW(Texture::empty(4, 4), textures::MissingContextError);
    EXPECT_THROW(Texture::fromColor(4, 4), textures::MissingContextError);
    EXPECT_THROW(Texture::fromBitmapData(textures::BitmapData{1, 1, {0, 0, 0, 0}}), textures::MissingContextError);
}

TEST_F(TexturesTest, ContextLossCallsEveryRestoreHandlerOnFreshNativeTextures)
{
    auto root = std::make_shared<RootTexture>(context, 4, 4, 1);
    int restored = 0;
    root->setOnRestore([&] { ++restored; });
    auto disposed = std::make_shared<RootTexture>(context, 4, 4, 1);
    disposed->setOnRestore([&] { ADD_FAILURE() << "a disposed texture came back"; });
    // The object stays in scope during the loss, so its silence must come from dispose and not
    // from destruction.
    disposed->dispose();

    context.simulateContextLoss();

    EXPECT_EQ(restored, 1);
    EXPECT_NE(root->nativeTexture(), nullptr);
}

}  // namespace
