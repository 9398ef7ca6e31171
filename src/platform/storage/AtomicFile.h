#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// A file that is replaced whole: after a crash at any moment it holds either the old bytes or
// the new ones. New files are readable by the owner only (0600).
class AtomicFile {
public:
    // Moves the finished temporary file over the target; a seam for failure tests.
    using Rename = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

    explicit AtomicFile(std::filesystem::path target, Rename rename = {});

    const std::filesystem::path& path() const { return _target; }

    // The bytes, or nothing when the file does not exist. Throws StorageError otherwise.
    std::optional<std::string> read() const;
    // Temporary file in the same folder, fsync, rename, fsync of the folder. Throws StorageError;
    // the old file is then untouched and no temporary file is left.
    void write(std::string_view bytes) const;
    // Deletes the file durably; a missing file is fine.
    void remove() const;

private:
    void syncFolder() const;

    std::filesystem::path _target;
    Rename _rename;
};

}  // namespace platform::storage
