/*
 * Loads an image file and registers its content as a texture under the same path. startLoading()
 * requests the file, fileArrived() turns its content into a creation request, and completionStep()
 * closes the load when that request is answered. Subclasses can reuse requestFile() and override
 * fileArrived() to do something else with the file.
 */
#include "core/assets/textureManager/loader/LoaderTextureFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/util/TextureSource.h"

namespace core::assets::textureManager::loader {

LoaderTextureFile::LoaderTextureFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId,
                                     std::string path, std::weak_ptr<ITextureManagerInternal> textureManager,
                                     bool useVersion)
    : TextureLoader(std::move(files), std::move(resourceId), std::move(path), std::move(textureManager)),
      _useVersion(useVersion)
{}

void LoaderTextureFile::startLoading()
{
    const auto manager = managerOrError();
    if (!manager) return;
    if (manager->isTexture(_path)) return loadComplete();
    requestFile(fileManager::FileInfo::IMAGE_TYPE);
}

void LoaderTextureFile::requestFile(int kind)
{
    _file.release();
    auto file =
        _fileManager->createFileFromFileInfo(std::make_shared<fileManager::FileInfo>(_path, kind, _useVersion), true);
    // A file that has already failed is reported here and never awaited.
    if (file->hasFailed()) return loadError("Error: the file had failed to load. Path: " + _path);
    await(_file, std::move(file), [this](std::shared_ptr<fileManager::IFile> loaded) {
        _progress = 0.4;
        fileArrived(*loaded);
    });
}

void LoaderTextureFile::fileArrived(const fileManager::IFile& file)
{
    // The manager may have gone, or another load may have registered the name, while the file was
    // on its way, so both checks of startLoading() are repeated.
    const auto manager = managerOrError();
    if (!manager) return;
    if (manager->isTexture(_path)) return loadComplete();
    auto data = util::TextureSource::fromFile(file, _path);
    if (!data) return loadError("Error: the file holds no image. Path: " + _path);
    manager->createTexture(_path, false, std::move(*data), std::nullopt, TextureManager::PRIORITY_LOW,
                           completionStep());
}

bool LoaderTextureFile::release()
{
    _file.release();
    // With the manager gone there is nothing to unregister, and the release still counts as done.
    if (const auto manager = _textureManager.lock(); manager && manager->isTexture(_path, true))
        manager->removeTexture(_path, true);
    _progress = 0;
    return true;
}

}  // namespace core::assets::textureManager::loader
