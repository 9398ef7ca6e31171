#pragma once

#include "core/assets/textureManager/ITextureManager.h"
#include "core/assets/textureManager/util/TextureCreateData.h"

#include <functional>
#include <optional>

namespace core::assets::textureManager {

// What the texture loaders may ask of the manager beyond its public face.
class ITextureManagerInternal : public ITextureManager {
public:
    // Tells whether the name ended up registered.
    using CreateCallback = std::function<void(bool created)>;

    // Queues a texture or atlas to be made from data; the callback runs once the name is
    // registered, or with false when the creation failed. encoded, when given, is the image
    // the bitmap was decoded from: a lost context is repaired from it instead of from a file.
    virtual void createTexture(const std::string& nameTexture, bool isAtlas, util::TextureCreateData::Data data,
                               std::optional<std::string> config, int priority, CreateCallback callback,
                               std::shared_ptr<const std::vector<uint8_t>> encoded = nullptr) = 0;
    virtual void applayCreateTexture(TexturePtr texture, util::TextureCreateData& dataTexture) = 0;
};

}  // namespace core::assets::textureManager
