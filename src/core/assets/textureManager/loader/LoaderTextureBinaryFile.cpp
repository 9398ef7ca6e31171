/*
 * Makes a registered texture out of encoded image bytes already in memory, without requesting a
 * file. The load looks up the manager, decodes the bytes and queues the creation. The callback
 * from completionStep() then ends it.
 */
#include "core/assets/textureManager/loader/LoaderTextureBinaryFile.h"

#include "core/assets/textureManager/TextureManager.h"
#include "core/assets/textureManager/util/TextureSource.h"

namespace core::assets::textureManager::loader {

LoaderTextureBinaryFile::LoaderTextureBinaryFile(std::shared_ptr<fileManager::IFileManager> files,
                                                 std::string resourceId, std::string path,
                                                 std::weak_ptr<ITextureManagerInternal> textureManager,
                                                 std::shared_ptr<const std::vector<uint8_t>> bytes)
    : TextureLoader(std::move(files), std::move(resourceId), std::move(path), std::move(textureManager)),
      _bytes(std::move(bytes))
{}

void LoaderTextureBinaryFile::startLoading()
{
    const auto manager = managerOrError();
    if (!manager) return;
    if (manager->isTexture(_path)) return loadComplete();
    // Null bytes and bytes that do not decode both give a null bitmap, so the one check below
    // reports either case.
    auto bitmap = _bytes ? util::TextureSource::decode(*_bytes) : nullptr;
    if (!bitmap) return loadError("Error: the bytes are no image. Path: " + _path);
    _progress = 0.4;
    // The request takes over the decoded bitmap but only shares the encoded bytes, so the loader's
    // own pointer stays valid.
    manager->createTexture(_path, false, std::move(bitmap), std::nullopt, TextureManager::PRIORITY_LOW,
                           completionStep(), _bytes);
}

}  // namespace core::assets::textureManager::loader
