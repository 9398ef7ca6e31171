/*
 * Refills the texture of a registered atlas from its image file. Only the image is requested, and
 * the upload goes straight into the existing root texture, so the load ends here without the
 * creation queue.
 */
#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureAtlasFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/textureManager/loader/restore/RestoreUpload.h"
#include "platform/base/Trace.h"
#include "platform/textures/TextureAtlas.h"

namespace core::assets::textureManager::loader::restore {

// Unlike a first load, this does not stop when the atlas is registered: that is the very case it
// serves.
void RestoreLoaderTextureAtlasFile::startLoading()
{
    requestFiles({std::make_shared<fileManager::FileInfo>(_path)});
}

void RestoreLoaderTextureAtlasFile::filesArrived(const fileManager::FileList& list)
{
    const auto manager = managerOrError();
    if (!manager) return;
    // Looked up on arrival, since the atlas may have been removed while the file loaded.
    const auto atlas = manager->getTextureAtlas(_path);
    if (!atlas) {
        platform::base::trace("Warning :: restore skipped, atlas no longer registered: " + _path);
        return loadError("Error: the atlas is no longer registered. Path: " + _path);
    }
    const auto image = list.getLoadedFile(_path);
    if (!image || !uploadFileInto(*image, _path, *atlas->texture()->root()))
        return loadError("Error: the file holds no image to restore. Path: " + _path);
    loadComplete();
}

}  // namespace core::assets::textureManager::loader::restore
