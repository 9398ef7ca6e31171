#pragma once

#include "core/assets/resourceManager/loader/LoaderFile.h"

namespace core::assets::resourceManager::loader {

// Loads its path as bytes (kind 3), registered in the file manager.
class LoaderBinaryFile : public LoaderFile {
public:
    static inline const std::string FACTORY_ID = "LoaderFactoryBinary";

    LoaderBinaryFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path);
};

}  // namespace core::assets::resourceManager::loader
