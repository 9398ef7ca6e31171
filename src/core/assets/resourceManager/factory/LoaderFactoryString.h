#pragma once

#include "core/assets/resourceManager/factory/ILoaderFactory.h"
#include "core/assets/resourceManager/loader/LoaderStringFile.h"

namespace core::assets::resourceManager::factory {

// Makes a LoaderStringFile; the extra arguments are not used.
class LoaderFactoryString : public ILoaderFactory {
public:
    static inline const std::string ID = "LoaderFactoryString";

    explicit LoaderFactoryString(std::shared_ptr<fileManager::IFileManager> files) : _fileManager(std::move(files)) {}

    std::shared_ptr<loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                            const std::vector<std::any>&) override
    {
        return std::make_shared<loader::LoaderStringFile>(_fileManager, resourceId, path);
    }

private:
    std::shared_ptr<fileManager::IFileManager> _fileManager;
};

}  // namespace core::assets::resourceManager::factory
