#include "platform/display/GpuLayer.h"
#include "platform/display/Image.h"
#include "platform/runtime/WindowStage.h"
#include "platform/textures/RootTexture.h"
#include "platform/textures/TextureAtlas.h"
#include "support/textures/TexturesPictures.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A real device reset, as SDL reports it to the window's event queue: the renderer is made
// again, every texture comes back as a new native texture of it, and the frame is unchanged.
TEST(DeviceReset, TheResetEventRemakesTheRendererAndRestoresEveryTexture)
{
    runtime::WindowStage window("reset", 64, 32);
    display::GpuLayer layer(window, {0, 0, 64, 32});
    layer.setHandleLostContext(true);
    layer.nextFrame();  // the root appears
    layer.start();

    textures::TextureAtlas atlas(
        textures::Texture::fromBitmapData(support::textures::gradientBitmap(16, 16, 40), false),
        R"(<TextureAtlas><SubTexture name="a" x="4" y="0" width="12" height="10"/></TextureAtlas>)");
    const std::vector<std::shared_ptr<textures::Texture>> pictures = {
        textures::Texture::fromBitmapData(support::textures::gradientBitmap(16, 16, 200), false), atlas.getTexture("a"),
        textures::Texture::fromColor(8, 8, 0xC03366CC, false, 1)};
    double x = 0;
    for (const auto& picture : pictures) {
        auto image = std::make_shared<display::Image>(picture);
        image->setPosition(x, 4);
        layer.root()->addChild(image);
        x += 20;
    }
    layer.nextFrame();
    const auto before = layer.target().readPixels();

    int marker = 0;
    for (const auto& picture : pictures) SDL_SetTextureUserData(picture->native(), &marker);
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    ASSERT_EQ(SDL_PushEvent(&reset), 1);
    window.pollEvents();

    for (const auto& picture : pictures) {
        ASSERT_NE(picture->native(), nullptr);
        EXPECT_EQ(SDL_GetTextureUserData(picture->native()), nullptr) << "a new native texture";
    }
    layer.nextFrame();
    EXPECT_EQ(layer.target().readPixels().pixels, before.pixels);
}

}  // namespace
