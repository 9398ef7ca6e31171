/*
 * Checks textures against the software renderer in a headless target. One test draws a scene from
 * files, atlas regions and a plain colour, simulates the loss of the GPU context and compares
 * whole frames before, during and after recovery; the other asks for textures at and just past the
 * size limit. Both set up the render target and its context before they create a texture.
 */
#include "gpuPlugin/textures/Texture.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "platform/textures/TextureCreationError.h"
#include "support/textures/TexturesManagerRig.h"
#include "support/textures/TexturesPictures.h"

#include <gtest/gtest.h>

using namespace platform;
using support::textures::encodePng;
using support::textures::gradientBitmap;

namespace {

// The software renderer, as headless runs use it: after a device reset every texture the
// manager made and every factory texture draws exactly as before.
TEST(DeviceReset, RestoresIdenticalPixelsForATextureAnAtlasAndAColourTexture)
{
    auto target = render::RenderTarget::headless(64, 32);
    textures::GpuContext context(target->renderer());
    display::StageRenderer renderer(*target);
    // Switched on before the first texture is made, so that the whole scene is created with
    // recovery active.
    context.setHandleLostContext(true);

    support::textures::TexturesManagerRig rig;
    rig.dir.write("plain.png", encodePng(gradientBitmap(16, 16, 30)));
    rig.dir.write("atlas.png", encodePng(gradientBitmap(16, 16, 220)));
    // grid/b starts at x 8, y 4 and is half as tall as grid/a, so regions restored at wrong
    // coordinates would change the frame.
    rig.dir.write("atlas.xml", R"(<TextureAtlas imagePath="atlas.png">
        <SubTexture name="grid/a" x="0" y="0" width="8" height="16"/>
        <SubTexture name="grid/b" x="8" y="4" width="8" height="8"/></TextureAtlas>)");
    for (const auto& resource : {rig.manager->createTextureFromUrl("plain.png"),
                                 rig.manager->createTextureAtlasFromUrl("atlas.png", "atlas.xml")}) {
        resource->load();
        ASSERT_TRUE(rig.settle(resource));
        // Settling alone proves little, since a failed resource also counts as finished.
        ASSERT_FALSE(resource->hasFailed());
    }

    auto stage = std::make_shared<display::Stage>(64, 32, 0x101010);
    auto place = [&](std::shared_ptr<textures::Texture> texture, double x, double y) {
        // A fatal assertion in a lambda returns from the lambda alone: a null texture is recorded
        // and its image skipped, and the test goes on.
        ASSERT_NE(texture, nullptr);
        auto image = std::make_shared<display::Image>(std::move(texture));
        image->setPosition(x, y);
        stage->addChild(image);
    };
    place(rig.manager->getTexture("plain.png"), 0, 0);
    place(rig.manager->getTextureInAtlas("grid/a"), 20, 0);
    place(rig.manager->getTextureInAtlas("grid/b"), 30, 16);
    place(gpuPlugin::textures::Texture::fromColor(8, 8, 0xC03366CC, false, 1), 48, 4);

    renderer.renderFrame(*stage);
    const auto before = target->readPixels();

    context.simulateContextLoss();
    renderer.renderFrame(*stage);
    // The frame has to differ here, or the final comparison would also pass if the loss had
    // changed nothing.
    EXPECT_NE(target->readPixels().pixels, before.pixels) << "the files are not read back yet";

    rig.settleAll();
    renderer.renderFrame(*stage);
    EXPECT_EQ(target->readPixels().pixels, before.pixels);
}

TEST(DeviceReset, ATextureBeyondTheRenderersLimitFailsWithAnError)
{
    auto target = render::RenderTarget::headless(8, 8);
    textures::GpuContext context(target->renderer());
    const int limit = context.maxTextureSize();
    ASSERT_GT(limit, 0);
    EXPECT_THROW(textures::Texture::empty(limit + 1, 1, true, false, false, 1), textures::TextureCreationError);
    // A refused creation leaves no root behind in the context.
    EXPECT_EQ(context.rootCount(), 0u);
    EXPECT_NO_THROW(textures::Texture::empty(limit, 1, true, false, false, 1));
}

}  // namespace
