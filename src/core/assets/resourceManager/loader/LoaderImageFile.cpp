/*
 * Fixes the settings with which the shared file loader fetches images, leaving only the version
 * choice to the caller.
 */
#include "core/assets/resourceManager/loader/LoaderImageFile.h"

#include "core/assets/fileManager/FileInfo.h"

namespace core::assets::resourceManager::loader {

// The literal true is registered; useVersion follows it.
LoaderImageFile::LoaderImageFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId,
                                 std::string path, bool useVersion)
    : LoaderFile(std::move(files), std::move(resourceId), std::move(path), fileManager::FileInfo::IMAGE_TYPE, true,
                 useVersion)
{}

}  // namespace core::assets::resourceManager::loader
