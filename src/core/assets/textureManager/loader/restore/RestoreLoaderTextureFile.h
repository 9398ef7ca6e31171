#pragma once

#include "core/assets/textureManager/loader/LoaderTextureFile.h"

namespace core::assets::textureManager::loader::restore {

// Reads a registered texture's image again after a lost context and uploads it into the same
// texture, so everything showing it stays valid.
class RestoreLoaderTextureFile : public LoaderTextureFile {
public:
    using LoaderTextureFile::LoaderTextureFile;

protected:
    void startLoading() override;
    void fileArrived(const fileManager::IFile& file) override;
};

}  // namespace core::assets::textureManager::loader::restore
