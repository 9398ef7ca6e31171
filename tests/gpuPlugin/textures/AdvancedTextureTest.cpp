#include "gpuPlugin/textures/AdvancedTexture.h"

#include "platform/textures/MissingContextError.h"
#include "platform/textures/TextureCreationError.h"
#include "support/textures/TexturesFakeGpuDevice.h"

#include <gtest/gtest.h>

using gpuPlugin::textures::AdvancedTexture;

namespace {

const std::vector<uint8_t> SOME_BYTES{1, 2, 3, 4};

TEST(AdvancedTexture, CompressedDataNeedsAContextAndThenFailsWithACreationError)
{
    EXPECT_THROW(AdvancedTexture::fromCompressedData(SOME_BYTES), platform::textures::MissingContextError);
    support::textures::TexturesFakeGpu gpu;
    EXPECT_THROW(AdvancedTexture::fromCompressedData(SOME_BYTES, 1, false, [](auto) {}),
                 platform::textures::TextureCreationError);
    EXPECT_EQ(gpu.device.creates, 0) << "nothing is made on the device";
}

}  // namespace
