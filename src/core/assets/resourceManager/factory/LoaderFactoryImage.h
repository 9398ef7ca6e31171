/*
 * Makes image loaders over one shared file manager, the two creation methods differing only in the
 * version flag they pass on.
 */
#pragma once

#include "core/assets/resourceManager/factory/ILoaderFactory.h"
#include "core/assets/resourceManager/factory/IUnversionedLoaderFactory.h"
#include "core/assets/resourceManager/loader/LoaderImageFile.h"

namespace core::assets::resourceManager::factory {

// Makes a LoaderImageFile, versioned by create and unversioned by createUnversioned.
class LoaderFactoryImage : public ILoaderFactory, public IUnversionedLoaderFactory {
public:
    static inline const std::string ID = "LoaderFactoryImage";

    explicit LoaderFactoryImage(std::shared_ptr<fileManager::IFileManager> files) : _fileManager(std::move(files)) {}

    // The extra arguments are ignored, so passing some changes nothing. The final true is the
    // loader's useVersion.
    std::shared_ptr<loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                            const std::vector<std::any>&) override
    {
        return std::make_shared<loader::LoaderImageFile>(_fileManager, resourceId, path, true);
    }
    // This method comes from a separate interface, so code holding only an ILoaderFactory pointer
    // has to cast to IUnversionedLoaderFactory to reach it.
    std::shared_ptr<loader::ILoader> createUnversioned(const std::string& resourceId, const std::string& path,
                                                       const std::vector<std::any>&) override
    {
        return std::make_shared<loader::LoaderImageFile>(_fileManager, resourceId, path, false);
    }

private:
    std::shared_ptr<fileManager::IFileManager> _fileManager;
};

}  // namespace core::assets::resourceManager::factory
