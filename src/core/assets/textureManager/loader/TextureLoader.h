#pragma once

#include "core/assets/resourceManager/loader/Loader.h"
#include "core/assets/textureManager/ITextureManagerInternal.h"

#include <memory>

namespace core::assets::textureManager::loader {

// What the texture loaders share: the manager they feed, held weakly so a loader left in a
// queue never keeps it alive, and the step that ends a load when the creation queue answers.
class TextureLoader : public resourceManager::loader::Loader, public std::enable_shared_from_this<TextureLoader> {
protected:
    TextureLoader(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path,
                  std::weak_ptr<ITextureManagerInternal> textureManager);

    // The manager, or null after reporting "errorLoad" when it is gone.
    std::shared_ptr<ITextureManagerInternal> managerOrError();
    ITextureManagerInternal::CreateCallback completionStep();

    std::weak_ptr<ITextureManagerInternal> _textureManager;
};

}  // namespace core::assets::textureManager::loader
