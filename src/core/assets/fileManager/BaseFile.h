#pragma once

#include "core/assets/fileManager/IFile.h"

#include <memory>
#include <string>

namespace core::assets::fileManager {

// What every file kind shares: its description, its progress, its attempts and its content.
// Files are held by std::shared_ptr; one may be released by a listener of its own events.
class BaseFile : public IFile, public std::enable_shared_from_this<BaseFile> {
public:
    static constexpr int MAX_ERROR_LOADED = 3;  // attempts per file

    explicit BaseFile(std::shared_ptr<IFileInfo> info);

    const std::string& path() const override;  // the full URL; "" once unloaded
    std::string resourceId() const override { return "BaseFile"; }
    bool isLoaded() const override { return _isLoaded; }
    double progress() const override;
    bool hasFailed() const override { return _countErrorLoaded >= MAX_ERROR_LOADED; }
    const std::shared_ptr<IFileInfo>& file() const override { return _file; }
    int64_t bytesLoaded() const override { return _bytesLoaded; }
    int64_t bytesTotal() const override { return _bytesTotal; }
    const std::any& content() const override { return _content; }

protected:
    // The URL with the assets version appended when the file asks for it.
    std::string requestUrl() const;
    void copyProgress(const platform::events::Event& event);
    // One more failed attempt; true while another may be made.
    bool retryAfterFailure() { return ++_countErrorLoaded < MAX_ERROR_LOADED; }

    std::shared_ptr<IFileInfo> _file;
    std::any _content;
    bool _isLoaded = false;
    bool _loading = false;
    int64_t _bytesLoaded = 0;
    int64_t _bytesTotal = 0;
    int _countErrorLoaded = 0;
};

}  // namespace core::assets::fileManager
