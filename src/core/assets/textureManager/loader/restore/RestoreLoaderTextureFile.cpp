/*
 * Refills a registered texture from its file. The inherited requestFile() leads back to
 * fileArrived(), which uploads into the texture's root and ends the load at once, with no creation
 * request.
 */
#include "core/assets/textureManager/loader/restore/RestoreLoaderTextureFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/textureManager/loader/restore/RestoreUpload.h"
#include "platform/base/Trace.h"
#include "platform/textures/Texture.h"

namespace core::assets::textureManager::loader::restore {

// No isTexture() check here: a registered name would end the load before anything was restored.
void RestoreLoaderTextureFile::startLoading()
{
    requestFile(fileManager::FileInfo::UNDEFINED_TYPE);
}

void RestoreLoaderTextureFile::fileArrived(const fileManager::IFile& file)
{
    const auto manager = managerOrError();
    if (!manager) return;
    // The texture may have been removed during the file load; it is then reported and not created
    // anew.
    const auto texture = manager->getTexture(_path);
    if (!texture) {
        platform::base::trace("Warning :: restore skipped, texture no longer registered: " + _path);
        return loadError("Error: the texture is no longer registered. Path: " + _path);
    }
    if (!uploadFileInto(file, _path, *texture->root()))
        return loadError("Error: the file holds no image to restore. Path: " + _path);
    loadComplete();
}

}  // namespace core::assets::textureManager::loader::restore
