#pragma once

#include "core/assets/resourceManager/factory/ILoaderFactory.h"
#include "core/assets/resourceManager/loader/LoaderBinaryFile.h"

namespace core::assets::resourceManager::factory {

// Makes a LoaderBinaryFile; the extra arguments are not used.
class LoaderFactoryBinary : public ILoaderFactory {
public:
    static inline const std::string ID = "LoaderFactoryBinary";

    explicit LoaderFactoryBinary(std::shared_ptr<fileManager::IFileManager> files) : _fileManager(std::move(files)) {}

    std::shared_ptr<loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                            const std::vector<std::any>&) override
    {
        return std::make_shared<loader::LoaderBinaryFile>(_fileManager, resourceId, path);
    }

private:
    std::shared_ptr<fileManager::IFileManager> _fileManager;
};

}  // namespace core::assets::resourceManager::factory
