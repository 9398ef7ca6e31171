#pragma once

#include "core/assets/resourceManager/IResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::textures {
class Texture;
class TextureAtlas;
}  // namespace platform::textures

namespace core::assets::textureManager {

// The one registry of GPU textures and atlases, by the path of the image they were made from.
// Regions of every atlas are served by region name ("grid/BG_tile"). Everything counted stays
// within a memory budget: entries not in use are evicted, lowest priority first.
class ITextureManager {
public:
    using TexturePtr = std::shared_ptr<platform::textures::Texture>;
    using AtlasPtr = std::shared_ptr<platform::textures::TextureAtlas>;
    using TextureList = std::vector<TexturePtr>;
    using ResourcePtr = std::shared_ptr<resourceManager::IResource>;

    virtual ~ITextureManager() = default;

    // The bytes counted for every registered texture and atlas.
    virtual int64_t sizeTextures() const = 0;
    virtual bool loadAsynkCompressedTexture() const = 0;
    virtual void setLoadAsynkCompressedTexture(bool value) = 0;

    // The creation period is at least 16 ms; the budget is given in megabytes.
    virtual void initialize(int intervalCreateTextureMS, int maxGpuMemorySizeMB) = 0;
    virtual void destroy() = 0;

    // With checkToCreateList, a queued request of the name counts too.
    virtual bool isTexture(const std::string& name, bool checkToCreateList = false) const = 0;
    // Counts one use; null (and a report) when none is registered.
    virtual TexturePtr getTexture(const std::string& name) = 0;
    virtual void addTexture(const std::string& name, TexturePtr texture, int priority, bool compressed = false) = 0;
    virtual ResourcePtr createTextureFromUrl(const std::string& url, bool useVersion = true) = 0;
    // bytes: an encoded image.
    virtual ResourcePtr createTextureFromBinary(const std::string& name, std::vector<uint8_t> bytes) = 0;
    // Without force only the use count drops.
    virtual void removeTexture(const std::string& name, bool force = false) = 0;

    virtual bool isTextureAtlas(const std::string& name) const = 0;
    virtual void addTextureAtlas(const std::string& name, AtlasPtr atlas, int priority, bool compressed = false) = 0;
    virtual ResourcePtr createTextureAtlasFromUrl(const std::string& textureUrl, const std::string& xmlUrl) = 0;
    // Counts one use; null (and a report) when none is registered.
    virtual AtlasPtr getTextureAtlas(const std::string& name) = 0;
    // Takes the atlas's regions out of the region index; without force the atlas stays.
    virtual void removeTextureAtlas(const std::string& name, bool force = false) = 0;

    // Lets go of everything; the manager stays usable.
    virtual void clearAllTextuere() = 0;

    // Appends the regions of every atlas whose names begin with the prefix, in name order, and
    // gives result. Counts no use.
    virtual TextureList& getTextures(const std::string& prefix, TextureList& result) = 0;
    // The region from the atlas that first brought that name, or null. Counts no use.
    virtual TexturePtr getTextureInAtlas(const std::string& name) const = 0;

    virtual void pauseCreateTextures(bool paused) = 0;
};

}  // namespace core::assets::textureManager
