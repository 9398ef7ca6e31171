#pragma once

#include "core/assets/fileManager/BaseFile.h"
#include "platform/net/ImageLoader.h"

#include <memory>

namespace core::assets::fileManager {

// An image file: its content is the decoded bitmap. Every load uses a fresh loader, so a loaded
// image asked to load again fetches again. After the third failed attempt it reports through the
// error log, unloads, and only then sends "error".
class FileImage : public BaseFile {
public:
    explicit FileImage(std::shared_ptr<IFileInfo> info);
    ~FileImage() override;

    void load() override;
    void unload() override;

private:
    void stopListening();
    void onComplete(platform::events::Event& event);
    void onError(platform::events::Event& event);
    void onProgress(platform::events::Event& event);

    std::unique_ptr<platform::net::ImageLoader> _loader;
};

}  // namespace core::assets::fileManager
