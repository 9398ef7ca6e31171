/*
 * Loads an atlas as two files, the picture and its XML description, and passes both to the texture
 * manager as one creation request. startLoading asks for the files, filesArrived checks them and
 * calls createTexture, and the callback given there finishes the load. Both steps complete at once
 * if the atlas is already registered.
 */
#include "core/assets/textureManager/loader/LoaderTextureAtlasFile.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/util/TextureSource.h"

#include <pugixml.hpp>

namespace core::assets::textureManager::loader {

using fileManager::FileInfo;

namespace {

// Read before the picture becomes a texture, so that a damaged description is named as such.
bool describesAnAtlas(const std::string& xml)
{
    // Well-formed XML with a TextureAtlas root passes; the regions inside are not looked at here.
    pugi::xml_document document;
    return document.load_string(xml.c_str()) && document.child("TextureAtlas");
}

}  // namespace

LoaderTextureAtlasFile::LoaderTextureAtlasFile(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId,
                                               std::string imagePath, std::string xmlPath,
                                               std::weak_ptr<ITextureManagerInternal> textureManager)
    : TextureLoader(std::move(files), std::move(resourceId), std::move(imagePath), std::move(textureManager)),
      _xmlPath(std::move(xmlPath))
{}

void LoaderTextureAtlasFile::startLoading()
{
    const auto manager = managerOrError();
    if (!manager) return;
    if (manager->isTextureAtlas(_path)) return loadComplete();
    requestFiles({std::make_shared<FileInfo>(_path), std::make_shared<FileInfo>(_xmlPath, FileInfo::STRING_TYPE)});
}

void LoaderTextureAtlasFile::requestFiles(std::vector<std::shared_ptr<fileManager::IFileInfo>> infos)
{
    await(_list, _fileManager->createFilesFromFileInfoList(std::move(infos), false),
          [this](std::shared_ptr<fileManager::FileList> loaded) {
              _progress = 0.4;
              filesArrived(*loaded);
          });
}

void LoaderTextureAtlasFile::filesArrived(const fileManager::FileList& list)
{
    const auto manager = managerOrError();
    if (!manager) return;
    // Asked again, because another load may have registered the atlas while the files were on
    // their way.
    if (manager->isTextureAtlas(_path)) return loadComplete();
    const auto image = list.getLoadedFile(_path);
    const auto xml = list.getLoadedFile(_xmlPath);
    const auto* xmlText = xml ? xml->contentAs<std::string>() : nullptr;
    // Read before the description is checked but reported after it, so when both are damaged the
    // error names the description.
    auto data = image ? util::TextureSource::fromFile(*image, _path) : std::nullopt;
    if (!xmlText) return loadError("Error: the atlas description holds no text. Path: " + _xmlPath);
    if (!describesAnAtlas(*xmlText))
        return loadError("Error: the atlas description is not a texture atlas. Path: " + _xmlPath);
    if (!data) return loadError("Error: the atlas picture holds no image. Path: " + _path);
    // Low priority puts the request at the back of the creation queue.
    manager->createTexture(_path, true, std::move(*data), *xmlText, TextureManager::PRIORITY_LOW, completionStep());
}

}  // namespace core::assets::textureManager::loader
