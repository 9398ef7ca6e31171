#include "core/assets/textureManager/loader/LoaderTextureFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/util/TextureSource.h"
#include "platform/net/UrlLoaderEvents.h"

namespace core::assets::textureManager::loader {

using platform::events::Event;

LoaderTextureFile::LoaderTextureFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId,
                                     std::string path, std::weak_ptr<ITextureManagerInternal> textureManager,
                                     bool useVersion)
    : TextureLoader(std::move(files), std::move(resourceId), std::move(path), std::move(textureManager)),
      _useVersion(useVersion)
{}

LoaderTextureFile::~LoaderTextureFile()
{
    stopListening();
}

void LoaderTextureFile::startLoading()
{
    const auto manager = managerOrError();
    if (!manager) return;
    if (manager->isTexture(_path)) return loadComplete();
    requestFile(fileManager::FileInfo::IMAGE_TYPE);
}

void LoaderTextureFile::requestFile(int kind)
{
    stopListening();
    _file =
        _fileManager->createFileFromFileInfo(std::make_shared<fileManager::FileInfo>(_path, kind, _useVersion), true);
    if (_file->hasFailed()) {
        _file.reset();
        return loadError("Error: the file had failed to load. Path: " + _path);
    }
    _file->addEventListener(Event::COMPLETE, this, &LoaderTextureFile::onFileComplete);
    _file->addEventListener(Event::ERROR, this, &LoaderTextureFile::onFileError);
    _file->load();
}

void LoaderTextureFile::stopListening()
{
    if (!_file) return;
    _file->removeEventListener(Event::COMPLETE, this, &LoaderTextureFile::onFileComplete);
    _file->removeEventListener(Event::ERROR, this, &LoaderTextureFile::onFileError);
}

void LoaderTextureFile::onFileComplete(Event&)
{
    stopListening();
    _progress = 0.4;
    const auto file = std::move(_file);
    fileArrived(*file);
}

void LoaderTextureFile::fileArrived(const fileManager::IFile& file)
{
    const auto manager = managerOrError();
    if (!manager) return;
    if (manager->isTexture(_path)) return loadComplete();
    auto data = util::TextureSource::fromFile(file, _path);
    if (!data) return loadError("Error: the file holds no image. Path: " + _path);
    manager->createTexture(_path, false, std::move(*data), std::nullopt, TextureManager::PRIORITY_LOW,
                           completionStep());
}

void LoaderTextureFile::onFileError(Event& event)
{
    stopListening();
    const auto file = std::move(_file);
    file->unload();
    const auto* error = event.data<platform::net::ErrorData>();
    loadError(error ? error->text : event.type());
}

bool LoaderTextureFile::release()
{
    stopListening();
    _file.reset();
    if (const auto manager = _textureManager.lock(); manager && manager->isTexture(_path, true))
        manager->removeTexture(_path, true);
    _progress = 0;
    return true;
}

}  // namespace core::assets::textureManager::loader
