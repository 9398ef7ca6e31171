#pragma once

#include "core/assets/textureManager/loader/LoaderTextureAtlasFile.h"

namespace core::assets::textureManager::loader::restore {

// Reads a registered atlas's image again after a lost context and uploads it into the same
// texture; the regions stay as they were, so the XML path it is given is kept but not read.
class RestoreLoaderTextureAtlasFile : public LoaderTextureAtlasFile {
public:
    static inline const std::string FACTORY_ID = "RestoreLoaderFactoryTextureAtlas";

    using LoaderTextureAtlasFile::LoaderTextureAtlasFile;

protected:
    void startLoading() override;
    void filesArrived(const fileManager::FileList& list) override;
};

}  // namespace core::assets::textureManager::loader::restore
