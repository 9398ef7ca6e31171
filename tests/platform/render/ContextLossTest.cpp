/*
 * Draws a small scene, simulates the loss of the GPU context and draws again, comparing the
 * pixels. With handling on, textures made from a bitmap, from a colour, empty, or cut from an
 * atlas must all come back by themselves; with it off, a texture made from then on is blank after
 * a loss.
 */
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "platform/textures/RootTexture.h"
#include "platform/textures/TextureAtlas.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

textures::BitmapData gradient(int width, int height)
{
    textures::BitmapData data{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &data.pixels[(y * width + x) * 4];
            // Red rises with x and green with y, so a shifted or flipped picture would differ.
            // Alpha is 128 + x, here 128 to 167; a width above 128 would wrap it round.
            p[0] = uint8_t(x * 255 / width), p[1] = uint8_t(y * 255 / height), p[2] = 128, p[3] = uint8_t(128 + x);
        }
    return data;
}

TEST(ContextLoss, RestoredTexturesDrawTheSamePixels)
{
    auto target = render::RenderTarget::headless(96, 64);
    textures::GpuContext context(target->renderer());
    // Turned on before any texture below is made, so that each of them can be restored.
    context.setHandleLostContext(true);
    display::StageRenderer renderer(*target);

    auto stage = std::make_shared<display::Stage>(96, 64, 0x202020);
    textures::TextureAtlas atlas(
        textures::Texture::fromBitmapData(gradient(40, 30), false),
        R"(<TextureAtlas><SubTexture name="a" x="5" y="5" width="30" height="20"/></TextureAtlas>)");
    auto image = std::make_shared<display::Image>(atlas.getTexture("a"));
    image->setPosition(10, 10);
    image->setRotation(0.3);
    stage->addChild(image);
    auto colored = std::make_shared<display::Image>(textures::Texture::fromColor(12, 12, 0x80FF8000));
    colored->setPosition(60, 30);
    stage->addChild(colored);
    auto blank = std::make_shared<display::Image>(textures::Texture::empty(8, 8));
    blank->setPosition(80, 5);
    stage->addChild(blank);

    renderer.renderFrame(*stage);
    const textures::BitmapData before = target->readPixels();

    context.simulateContextLoss();
    renderer.renderFrame(*stage);
    EXPECT_EQ(target->readPixels().pixels, before.pixels);

    // Without handling, the pixels are gone after a loss.
    context.setHandleLostContext(false);
    auto unkept = std::make_shared<display::Image>(textures::Texture::fromColor(8, 8, 0xFFFFFFFF));
    unkept->setPosition(80, 40);
    stage->addChild(unkept);
    renderer.renderFrame(*stage);
    EXPECT_EQ(target->pixel(84, 44) & 0xFFFFFF, 0xFFFFFFu);
    context.simulateContextLoss();
    renderer.renderFrame(*stage);
    // The image covers x 80 to 87 and y 40 to 47, so (84, 44) lies inside it; the stage's own
    // colour there means that nothing was drawn.
    EXPECT_EQ(target->pixel(84, 44) & 0xFFFFFF, 0x202020u);
}

}  // namespace
