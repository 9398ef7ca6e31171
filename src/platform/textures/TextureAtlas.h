#pragma once

#include "platform/textures/SubTexture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::textures {

// Named regions of one texture, read from
// <TextureAtlas imagePath="..."><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>.
// Region coordinates are in the image's pixels.
class TextureAtlas {
public:
    using TextureList = std::vector<std::shared_ptr<Texture>>;

    // Throws std::invalid_argument when the XML is not an atlas.
    TextureAtlas(std::shared_ptr<Texture> texture, const std::string& atlasXml);
    explicit TextureAtlas(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const std::string& imagePath() const { return _imagePath; }

    // The region of that name, or null.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Appends the regions whose names begin with the prefix, in name order; gives result.
    TextureList& getTextures(const std::string& prefix, TextureList& result) const;
    std::vector<std::string> getNames(const std::string& prefix = {}) const;

    void addRegion(const std::string& name, const Texture::Rectangle& region,
                   std::optional<Texture::Rectangle> frame = std::nullopt);
    void removeRegion(const std::string& name);
    // Disposes the atlas's texture.
    void dispose();

private:
    template <typename Visit>
    void forEachWithPrefix(const std::string& prefix, Visit visit) const;

    std::shared_ptr<Texture> _texture;
    std::string _imagePath;
    std::map<std::string, std::shared_ptr<SubTexture>> _regions;
};

}  // namespace platform::textures
