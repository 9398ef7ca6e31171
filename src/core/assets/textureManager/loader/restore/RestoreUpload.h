#pragma once

#include <string>

namespace core::assets::fileManager {
class IFile;
}  // namespace core::assets::fileManager
namespace platform::textures {
class RootTexture;
}  // namespace platform::textures

namespace core::assets::textureManager::loader::restore {

// Puts a file's image back into a texture. False (nothing uploaded) when the file holds no
// image the device can take.
bool uploadFileInto(const fileManager::IFile& file, const std::string& name, platform::textures::RootTexture& root);

}  // namespace core::assets::textureManager::loader::restore
