#pragma once

#include "core/assets/fileManager/BaseFile.h"
#include "platform/net/UrlLoader.h"

#include <memory>

namespace core::assets::fileManager {

// A text (kind 2) or binary (kinds 3 and 4) file. A failed attempt is retried at once with a
// fresh loader; the third failure traces, sends "error" and then unloads the file for good.
// load() on a loaded file sends "complete" again on a later pass without fetching.
class FileBinary : public BaseFile {
public:
    explicit FileBinary(std::shared_ptr<IFileInfo> info);
    ~FileBinary() override;

    void load() override;
    void unload() override;

protected:
    // The download's bytes or text arrived; a zip archive reads its entries here.
    virtual void onLoaded(platform::net::UrlLoader& loader);
    void failAttempt(const std::string& errorText);
    void stopListening();

private:
    friend class FileZip;
    void setInternalContent(std::any content);  // loaded without a request: an archive's entry

    void makeLoader();
    void onComplete(platform::events::Event& event);
    void onError(platform::events::Event& event);
    void onProgress(platform::events::Event& event);

    std::unique_ptr<platform::net::UrlLoader> _loader;
};

}  // namespace core::assets::fileManager
