/*
 * Fixes the settings with which the shared file loader fetches text; the loading itself is all
 * inherited.
 */
#include "core/assets/resourceManager/loader/LoaderStringFile.h"

#include "core/assets/fileManager/FileInfo.h"

namespace core::assets::resourceManager::loader {

// Here registered is false and useVersion is true.
LoaderStringFile::LoaderStringFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId,
                                   std::string path)
    : LoaderFile(std::move(files), std::move(resourceId), std::move(path), fileManager::FileInfo::STRING_TYPE, false,
                 true)
{}

}  // namespace core::assets::resourceManager::loader
