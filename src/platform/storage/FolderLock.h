#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace platform::storage {

// One running copy per storage folder: an advisory lock on a lock file there. Two copies that
// each rewrite the whole record from memory would erase each other's saves. The kernel drops
// the lock when the holder ends in any way, a crash included, so a stale lock file is harmless.
class FolderLock {
public:
    static inline const std::string FILE_NAME = "tavvix.lock";

    // The lock, or nullptr when another holder has it; then nothing in the folder is changed.
    // Throws StorageError when the lock file cannot be opened or locked.
    static std::unique_ptr<FolderLock> take(const std::filesystem::path& folder);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& file() const { return _file; }

private:
    FolderLock(std::filesystem::path file, int fd) : _file(std::move(file)), _fd(fd) {}

    std::filesystem::path _file;
    int _fd;
};

}  // namespace platform::storage
