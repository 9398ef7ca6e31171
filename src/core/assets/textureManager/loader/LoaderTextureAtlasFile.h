#pragma once

#include "core/assets/fileManager/FileList.h"
#include "core/assets/resourceManager/loader/AwaitedLoad.h"
#include "core/assets/textureManager/loader/TextureLoader.h"

#include <memory>

namespace core::assets::textureManager::loader {

// An atlas from its image and its atlas XML, registered under the image path. Done at once
// when the atlas is registered already. Unloading leaves the atlas registered.
class LoaderTextureAtlasFile : public TextureLoader {
public:
    static inline const std::string FACTORY_ID = "LoaderFactoryTextureAtlas";

    LoaderTextureAtlasFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId,
                           std::string imagePath, std::string xmlPath,
                           std::weak_ptr<ITextureManagerInternal> textureManager);

protected:
    void startLoading() override;

    // Loads the infos as one uncached list.
    void requestFiles(std::vector<std::shared_ptr<fileManager::IFileInfo>> infos);
    virtual void filesArrived(const fileManager::FileList& list);

    std::string _xmlPath;

private:
    resourceManager::loader::AwaitedLoad<fileManager::FileList> _list;
};

}  // namespace core::assets::textureManager::loader
