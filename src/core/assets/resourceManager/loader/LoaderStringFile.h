#pragma once

#include "core/assets/resourceManager/loader/LoaderFile.h"

namespace core::assets::resourceManager::loader {

// Loads its path as text (kind 2); a new file for each load unless one of the path is registered.
class LoaderStringFile : public LoaderFile {
public:
    static inline const std::string FACTORY_ID = "LoaderFactoryString";

    LoaderStringFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path);
};

}  // namespace core::assets::resourceManager::loader
