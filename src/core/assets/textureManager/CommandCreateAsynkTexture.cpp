/*
 * Delivers a finished texture, with its creation data, to the manager that asked for it, unless
 * the request was cancelled or the manager is gone.
 */
#include "core/assets/textureManager/CommandCreateAsynkTexture.h"

#include "core/assets/textureManager/ITextureManagerInternal.h"

namespace core::assets::textureManager {

CommandCreateAsynkTexture::CommandCreateAsynkTexture(std::weak_ptr<ITextureManagerInternal> manager,
                                                     util::TextureCreateData data)
    : _manager(std::move(manager)), _data(std::move(data))
{}

void CommandCreateAsynkTexture::execute(std::shared_ptr<platform::textures::Texture> texture)
{
    if (_cancelled) return;
    // The weak pointer keeps a pending upload from prolonging the manager's life; the lock holds
    // it during the call.
    if (const auto manager = _manager.lock()) manager->applayCreateTexture(std::move(texture), _data);
}

}  // namespace core::assets::textureManager
