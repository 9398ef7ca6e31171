#pragma once

#include "core/assets/fileManager/IFile.h"
#include "core/assets/resourceManager/loader/AwaitedLoad.h"
#include "core/assets/textureManager/loader/TextureLoader.h"

#include <memory>

namespace core::assets::textureManager::loader {

// A texture from an image file, registered under the path. Done at once when the name is
// registered already.
class LoaderTextureFile : public TextureLoader {
public:
    LoaderTextureFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path,
                      std::weak_ptr<ITextureManagerInternal> textureManager, bool useVersion = true);

protected:
    void startLoading() override;
    bool release() override;

    // Fetches the path as a file of that kind, registered in the file manager.
    void requestFile(int kind);
    virtual void fileArrived(const fileManager::IFile& file);

    bool _useVersion;

private:
    resourceManager::loader::AwaitedLoad<fileManager::IFile> _file;
};

}  // namespace core::assets::textureManager::loader
