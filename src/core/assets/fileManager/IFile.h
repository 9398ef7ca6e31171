#pragma once

#include "core/assets/fileManager/IFileInfo.h"
#include "core/assets/resourceManager/IResource.h"

#include <any>
#include <cstdint>
#include <memory>

namespace core::assets::fileManager {

// A file of the file manager. Its content after "complete" is a std::string for a text file,
// a std::vector<uint8_t> for a binary file or an archive, and a
// std::shared_ptr<const platform::textures::BitmapData> for an image.
class IFile : public resourceManager::IResource {
public:
    virtual const std::shared_ptr<IFileInfo>& file() const = 0;  // null once unloaded
    virtual int64_t bytesLoaded() const = 0;
    virtual int64_t bytesTotal() const = 0;
    virtual const std::any& content() const = 0;  // empty until loaded; unload leaves it

    // The content as T, or null when it holds no T.
    template <typename T>
    const T* contentAs() const
    {
        return std::any_cast<T>(&content());
    }
};

}  // namespace core::assets::fileManager
