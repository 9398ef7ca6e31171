#include "core/assets/resourceManager/loader/LoaderFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "platform/net/UrlLoaderEvents.h"

namespace core::assets::resourceManager::loader {

using platform::events::Event;

LoaderFile::LoaderFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path,
                       int kind, bool registered, bool useVersion)
    : Loader(std::move(files), std::move(resourceId), std::move(path)),
      _kind(kind),
      _registered(registered),
      _useVersion(useVersion)
{}

LoaderFile::~LoaderFile()
{
    stopListening();
}

void LoaderFile::stopListening()
{
    if (!_file) return;
    _file->removeEventListener(Event::COMPLETE, this, &LoaderFile::onFileComplete);
    _file->removeEventListener(Event::ERROR, this, &LoaderFile::onFileError);
}

void LoaderFile::startLoading()
{
    stopListening();
    _file = _fileManager->createFileFromFileInfo(std::make_shared<fileManager::FileInfo>(_path, _kind, _useVersion),
                                                 _registered);
    if (_file->hasFailed()) {
        // A registered file that failed cannot load again; waiting on it would never end.
        _file.reset();
        loadError("Error: the file had failed to load. Path: " + _path);
        return;
    }
    _file->addEventListener(Event::COMPLETE, this, &LoaderFile::onFileComplete);
    _file->addEventListener(Event::ERROR, this, &LoaderFile::onFileError);
    _file->load();
}

void LoaderFile::onFileComplete(Event&)
{
    stopListening();
    _content = _file->content();
    _file.reset();
    loadComplete();
}

void LoaderFile::onFileError(Event& event)
{
    stopListening();
    const auto file = std::move(_file);
    file->unload();
    const auto* error = event.data<platform::net::ErrorData>();
    loadError(error ? error->text : event.type());
}

}  // namespace core::assets::resourceManager::loader
