/*
 * Builds a texture atlas from arbitrary bytes taken as its description, over a fake texture of 256
 * by 256 at scale 1, then asks the regions it lists for their UV rectangles.
 */
#include "platform/textures/TextureAtlas.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Atlas parsing needs only a texture's size and scale, not a device.
class SizeOnlyTexture : public platform::textures::Texture {
public:
    double contentWidth() const override { return 256; }
    double contentHeight() const override { return 256; }
    double scale() const override { return 1; }
    platform::textures::RootTexture* root() override { return nullptr; }
    Rectangle uvRect() const override { return {0, 0, 1, 1}; }
    void dispose() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Only std::invalid_argument counts as a refusal; another exception leaves the function and
    // ends the run as a failure.
    try {
        platform::textures::TextureAtlas atlas(std::make_shared<SizeOnlyTexture>(),
                                               std::string(reinterpret_cast<const char*>(data), size));
        platform::textures::TextureAtlas::TextureList list;
        atlas.getTextures("", list);
        for (const auto& region : list) region->uvRect();
    } catch (const std::invalid_argument&) {}
    return 0;
}
