/*
 * Fetches one file through the file manager, waits for its outcome and keeps its content for the
 * resource to read.
 */
#include "core/assets/resourceManager/loader/LoaderFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"

namespace core::assets::resourceManager::loader {

LoaderFile::LoaderFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path,
                       int kind, bool registered, bool useVersion)
    : Loader(std::move(files), std::move(resourceId), std::move(path)),
      _kind(kind),
      _registered(registered),
      _useVersion(useVersion)
{}

void LoaderFile::startLoading()
{
    // Drops the wait of an earlier load, so its late event cannot end this one. await() would do
    // this too, but the failed branch returns before reaching it.
    _file.release();
    auto file = _fileManager->createFileFromFileInfo(std::make_shared<fileManager::FileInfo>(_path, _kind, _useVersion),
                                                     _registered);
    if (file->hasFailed()) {
        // A registered file that failed cannot load again; waiting on it would never end.
        loadError("Error: the file had failed to load. Path: " + _path);
        return;
    }
    await(_file, std::move(file), [this](std::shared_ptr<fileManager::IFile> loaded) {
        // The content is stored and this reference to the file dropped before loadComplete(),
        // because listeners run inside that call.
        _content = loaded->content();
        loaded.reset();
        loadComplete();
    });
}

}  // namespace core::assets::resourceManager::loader
