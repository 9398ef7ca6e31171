/*
 * Loads compressed textures into a fake GPU device and reads the pixels back from it. The fixture
 * owns the device, and each test passes file bytes to fromCompressedData(), with or without a
 * completion callback. Without one the upload is done when the call returns; with one it waits for
 * a pass of NetPump, which the tests trigger by hand.
 */
#include "gpuPlugin/textures/AdvancedTexture.h"

#include "platform/net/NetPump.h"
#include "platform/textures/MissingContextError.h"
#include "platform/textures/RootTexture.h"
#include "platform/textures/TextureCreationError.h"
#include "support/textures/TextureFixtures.h"
#include "support/textures/TexturesFakeGpuDevice.h"

#include <gtest/gtest.h>

using gpuPlugin::textures::AdvancedTexture;
using platform::net::NetPump;
using platform::textures::TextureFormat;
using support::textures::fixtureKtxPixels;
using support::textures::textureFixture;

namespace {

class CompressedTextureTest : public ::testing::Test {
protected:
    // Reads what the fake device holds for the texture, so it shows whether an upload took place
    // and not merely what was asked for.
    const std::vector<uint8_t>& pixelsOf(const AdvancedTexture::TexturePtr& texture)
    {
        return gpu.device.native(texture->native())->rgba;
    }

    support::textures::TexturesFakeGpu gpu;
    const std::vector<uint8_t> bc1 = textureFixture("bc1.ktx");
};

TEST(AdvancedTexture, CompressedDataNeedsAContextAndThenBytesThatAreATexture)
{
    const std::vector<uint8_t> someBytes{1, 2, 3, 4};
    // The missing context is reported before the bytes are judged: the same invalid bytes give a
    // different error once the fake GPU exists.
    EXPECT_THROW(AdvancedTexture::fromCompressedData(someBytes), platform::textures::MissingContextError);
    support::textures::TexturesFakeGpu gpu;
    // Invalid bytes throw from the call itself even when a completion is given, so a caller cannot
    // rely on the callback to learn of them.
    EXPECT_THROW(AdvancedTexture::fromCompressedData(someBytes, 1, false, [](auto) {}),
                 platform::textures::TextureCreationError);
    EXPECT_EQ(gpu.device.creates, 0) << "nothing is made on the device";
}

TEST_F(CompressedTextureTest, WithoutACompletionTheRootIsUploadedAtOnceInTheHeadersSizeAndFormat)
{
    const auto texture = AdvancedTexture::fromCompressedData(bc1, 1, true);
    auto* root = texture->root();
    ASSERT_EQ(texture.get(), root) << "the root itself, not a part of it";
    EXPECT_EQ(root->nativeWidth(), 8);
    EXPECT_EQ(root->nativeHeight(), 4);
    EXPECT_EQ(root->format(), TextureFormat::Bc1);
    EXPECT_TRUE(root->mipMapping()) << "asked for, and the file holds two levels";
    EXPECT_FALSE(root->premultipliedAlpha());
    EXPECT_EQ(pixelsOf(texture), fixtureKtxPixels("bc1"));
    // The request for mip maps is the same as above, but it takes effect only if the file has
    // further levels.
    EXPECT_FALSE(AdvancedTexture::fromCompressedData(textureFixture("bc3.ktx"), 1, true)->root()->mipMapping())
        << "one level holds no mip maps";
}

TEST_F(CompressedTextureTest, WithACompletionTheUploadCompletesOnceOnALaterPass)
{
    // A copy of the fixture's bytes, so that the test can empty it while the upload is pending.
    std::vector<uint8_t> bytes = bc1;
    int completions = 0;
    AdvancedTexture::TexturePtr completed;
    const auto texture = AdvancedTexture::fromCompressedData(bytes, 1, false, [&](AdvancedTexture::TexturePtr t) {
        ++completions;
        completed = std::move(t);
    });
    bytes.clear();  // as the texture manager does at once
    EXPECT_EQ(completions, 0) << "never inside the call";
    // 8 by 4 pixels with four bytes each: 128 zero bytes, the texture's content before its upload.
    EXPECT_EQ(pixelsOf(texture), std::vector<uint8_t>(8 * 4 * 4, 0)) << "not uploaded yet";
    NetPump::pollAll();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completed, texture);
    EXPECT_EQ(pixelsOf(texture), fixtureKtxPixels("bc1"));
    // A second pass must find nothing left to do, otherwise the callback would run twice.
    NetPump::pollAll();
    EXPECT_EQ(completions, 1);
}

TEST_F(CompressedTextureTest, ALostContextIsRestoredFromTheKeptBytes)
{
    gpu.context.setHandleLostContext(true);
    std::vector<uint8_t> bytes = textureFixture("bc2.ktx");
    const auto texture = AdvancedTexture::fromCompressedData(bytes, 1, false);
    // The caller's bytes are gone before the context is lost, so the restored pixels can come only
    // from data the texture side has kept. No pass of NetPump is needed in between.
    bytes.clear();
    gpu.context.simulateContextLoss();
    EXPECT_EQ(pixelsOf(texture), fixtureKtxPixels("bc2"));
}

}  // namespace
