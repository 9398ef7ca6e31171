#pragma once

#include "core/assets/fileManager/IFile.h"
#include "core/assets/resourceManager/loader/AwaitedLoad.h"
#include "core/assets/resourceManager/loader/Loader.h"

#include <any>
#include <memory>

namespace core::assets::resourceManager::loader {

// Loads one file of the file manager and keeps its content. The kind, whether the file is
// registered and whether requests carry the version differ between the three file loaders.
class LoaderFile : public Loader {
public:
    LoaderFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path, int kind,
               bool registered, bool useVersion);

    const std::any& content() const { return _content; }

protected:
    void startLoading() override;

private:
    int _kind;
    bool _registered;
    bool _useVersion;
    AwaitedLoad<fileManager::IFile> _file;
    std::any _content;
};

}  // namespace core::assets::resourceManager::loader
