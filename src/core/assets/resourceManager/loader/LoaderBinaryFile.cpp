/*
 * Fixes the settings with which the shared file loader fetches bytes; the loading itself is all
 * inherited.
 */
#include "core/assets/resourceManager/loader/LoaderBinaryFile.h"

#include "core/assets/fileManager/FileInfo.h"

namespace core::assets::resourceManager::loader {

// The two trailing flags are registered and useVersion, in that order.
LoaderBinaryFile::LoaderBinaryFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId,
                                   std::string path)
    : LoaderFile(std::move(files), std::move(resourceId), std::move(path), fileManager::FileInfo::BINARY_TYPE, true,
                 true)
{}

}  // namespace core::assets::resourceManager::loader
