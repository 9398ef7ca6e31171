#pragma once

#include "core/assets/textureManager/util/TextureCreateData.h"
#include "platform/textures/Texture.h"

#include <memory>

namespace core::assets::textureManager {

class ITextureManagerInternal;

// One asynchronous upload of a compressed texture in flight: the manager holds it under the
// request's name until execute hands the finished texture back. A command the manager let go
// of (destroy, clearAllTextuere) registers nothing.
class CommandCreateAsynkTexture {
public:
    CommandCreateAsynkTexture(std::weak_ptr<ITextureManagerInternal> manager, util::TextureCreateData data);

    util::TextureCreateData& data() { return _data; }
    bool cancelled() const { return _cancelled; }

    void execute(std::shared_ptr<platform::textures::Texture> texture);
    void cancel() { _cancelled = true; }

private:
    std::weak_ptr<ITextureManagerInternal> _manager;
    util::TextureCreateData _data;
    bool _cancelled = false;
};

}  // namespace core::assets::textureManager
