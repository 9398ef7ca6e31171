#pragma once

#include "core/assets/resourceManager/loader/LoaderFile.h"

namespace core::assets::resourceManager::loader {

// Loads its path as an image (kind 1), registered in the file manager, with or without the
// version suffix.
class LoaderImageFile : public LoaderFile {
public:
    LoaderImageFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path,
                    bool useVersion = true);
};

}  // namespace core::assets::resourceManager::loader
