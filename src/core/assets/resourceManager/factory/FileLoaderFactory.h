#pragma once

#include "core/assets/resourceManager/factory/ILoaderFactory.h"

namespace core::assets::resourceManager::factory {

// Makes a file loader of that type (LoaderBinaryFile, LoaderStringFile) over the file manager;
// the extra arguments are not used and the loader type names the factory's id.
template <typename FileLoader>
class FileLoaderFactory : public ILoaderFactory {
public:
    static inline const std::string& ID = FileLoader::FACTORY_ID;

    explicit FileLoaderFactory(std::shared_ptr<fileManager::IFileManager> files) : _fileManager(std::move(files)) {}

    std::shared_ptr<loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                            const std::vector<std::any>&) override
    {
        return std::make_shared<FileLoader>(_fileManager, resourceId, path);
    }

private:
    std::shared_ptr<fileManager::IFileManager> _fileManager;
};

}  // namespace core::assets::resourceManager::factory
