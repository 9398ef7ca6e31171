#pragma once

#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "platform/textures/Texture.h"
#include "support/ui/UiFakeTextureManager.h"

#include <map>
#include <memory>
#include <string>

namespace support::ui {

// A headless GPU context and a texture service whose regions are plain textures of a given
// size. Regions can be added from a loaded atlas too.
class UiFakeTextures : public UiFakeTextureManager {
public:
    explicit UiFakeTextures(int targetWidth = 64, int targetHeight = 64)
        : target(platform::render::RenderTarget::headless(targetWidth, targetHeight)), context(target->renderer())
    {}

    // A region of that size (in points), filled with the colour (0xAARRGGBB).
    TexturePtr add(const std::string& name, double width, double height, uint32_t argb = 0xFFFFFFFF)
    {
        auto texture = platform::textures::Texture::fromColor(width, height, argb, false, 1);
        regions[name] = texture;
        return texture;
    }

    TexturePtr getTextureInAtlas(const std::string& name) const override
    {
        ++lookups[name];
        const auto it = regions.find(name);
        return it == regions.end() ? nullptr : it->second;
    }

    std::unique_ptr<platform::render::RenderTarget> target;
    platform::textures::GpuContext context;
    std::map<std::string, TexturePtr> regions;
    mutable std::map<std::string, int> lookups;
};

}  // namespace support::ui
