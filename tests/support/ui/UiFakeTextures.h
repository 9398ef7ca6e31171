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
// size. Frame lists are the regions of a prefix, kept after their first request as the
// texture service keeps them.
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

    TextureList& getTextures(const std::string& prefix, TextureList& result) override
    {
        ++frameRequests[prefix];
        if (const auto kept = _kept.find(prefix); kept != _kept.end()) return kept->second;
        const std::size_t before = result.size();
        for (const auto& [name, texture] : regions)
            if (name.starts_with(prefix)) result.push_back(texture);
        if (result.size() == before) return result;
        return _kept[prefix] = result;
    }

    std::unique_ptr<platform::render::RenderTarget> target;
    platform::textures::GpuContext context;
    std::map<std::string, TexturePtr> regions;
    mutable std::map<std::string, int> lookups;
    std::map<std::string, int> frameRequests;

private:
    std::map<std::string, TextureList> _kept;
};

}  // namespace support::ui
