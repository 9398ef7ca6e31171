#pragma once

#include "platform/textures/BitmapData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace core::assets::textureManager::util {

// One request of the creation queue.
struct TextureCreateData {
    // A decoded bitmap (shared with the file it came from, never copied), or the bytes of a
    // GPU-compressed texture.
    using Data = std::variant<std::shared_ptr<const platform::textures::BitmapData>, std::vector<uint8_t>>;

    TextureCreateData(std::string name, bool atlas, Data source, std::optional<std::string> xml, int priorityValue,
                      std::shared_ptr<const std::vector<uint8_t>> encodedImage = nullptr)
        : nameTexture(std::move(name)),
          isAtlas(atlas),
          data(std::move(source)),
          config(std::move(xml)),
          priority(priorityValue),
          compressed(isCompressedName(nameTexture)),
          encoded(std::move(encodedImage))
    {}

    // ".ctex" anywhere but at the very start.
    static bool isCompressedName(const std::string& name)
    {
        const auto at = name.find(".ctex");
        return at != std::string::npos && at > 0;
    }

    std::string nameTexture;
    bool isAtlas;
    Data data;  // cleared once the texture is made
    std::optional<std::string> config;
    int priority;
    bool compressed;
    std::shared_ptr<const std::vector<uint8_t>> encoded;
};

}  // namespace core::assets::textureManager::util
