#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform::storage {

// A file that is replaced whole: after a crash at any moment it holds either the old bytes or
// the new ones. New files are readable by the owner only (0600).
class AtomicFile {
public:
    // Writes to the temporary file as write(2) does; a seam for failure tests.
    using Write = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

    explicit AtomicFile(std::filesystem::path target, Write write = {});

    const std::filesystem::path& path() const { return _target; }

    // What read() found: no file, its bytes, or why the file was refused unread.
    struct Contents {
        std::optional<std::string> bytes;
        std::string refusal;  // set for anything but a regular file of at most the limit's size
    };

    // Never blocks: a FIFO or a device in the file's place is refused, as is a file larger than
    // limit bytes; a link is followed. Throws StorageError when the file cannot be opened or read.
    Contents read(std::size_t limit) const;
    // Deletes the temporary files that interrupted writes left beside the file.
    void removeLeftovers() const;
    // Temporary file in the same folder, fsync, rename, fsync of the folder. Throws StorageError;
    // the old file is then untouched and no temporary file is left.
    void write(std::string_view bytes) const;
    // Deletes the file durably; a missing file is fine.
    void remove() const;

private:
    void syncFolder() const;

    std::filesystem::path _target;
    Write _write;
};

}  // namespace platform::storage
