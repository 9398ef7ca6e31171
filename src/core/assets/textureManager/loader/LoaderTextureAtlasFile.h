#pragma once

#include "core/assets/fileManager/FileList.h"
#include "core/assets/textureManager/loader/TextureLoader.h"

#include <memory>

namespace core::assets::textureManager::loader {

// An atlas from its image and its atlas XML, registered under the image path. Done at once
// when the atlas is registered already. Unloading leaves the atlas registered.
class LoaderTextureAtlasFile : public TextureLoader {
public:
    LoaderTextureAtlasFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId,
                           std::string imagePath, std::string xmlPath,
                           std::weak_ptr<ITextureManagerInternal> textureManager);
    ~LoaderTextureAtlasFile() override;

protected:
    void startLoading() override;

    // Loads the infos as one uncached list.
    void requestFiles(std::vector<std::shared_ptr<fileManager::IFileInfo>> infos);
    virtual void filesArrived(const fileManager::FileList& list);

    std::string _xmlPath;

private:
    void stopListening();
    void onListComplete(platform::events::Event& event);
    void onListError(platform::events::Event& event);

    std::shared_ptr<fileManager::FileList> _list;
};

}  // namespace core::assets::textureManager::loader
