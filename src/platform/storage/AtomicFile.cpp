#include "platform/storage/AtomicFile.h"

#include "platform/storage/StorageError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::storage {

namespace {

const std::string TEMP_MARK = "XXXXXX";  // mkostemp's random part of a temporary file's name

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error = errno)
{
    throw StorageError(what + " " + path.string() + ": " + std::strerror(error));
}

void renameFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0) fail("cannot rename onto", to);
}

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (_fd >= 0) ::close(_fd);
    }
    int get() const { return _fd; }
    // Closes now so that a failing close (a late write error) is seen.
    int close() { return ::close(std::exchange(_fd, -1)); }

private:
    int _fd;
};

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target, Rename rename)
    : _target(std::move(target)), _rename(rename ? std::move(rename) : Rename(renameFile))
{}

AtomicFile::Contents AtomicFile::read(std::size_t limit) const
{
    FileDescriptor fd(::open(_target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return {};
        if (errno == ENXIO) return {std::nullopt, "it is not a regular file"};  // a socket
        fail("cannot open", _target);
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) fail("cannot read", _target);
    if (!S_ISREG(info.st_mode)) return {std::nullopt, "it is not a regular file"};
    const std::string tooLarge = "it is larger than " + std::to_string(limit) + " bytes";
    if (static_cast<std::size_t>(info.st_size) > limit) return {std::nullopt, tooLarge};
    std::string bytes;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", _target);
        }
        if (got == 0) return {std::move(bytes), {}};
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > limit) return {std::nullopt, tooLarge};  // it grew while we read
    }
}

void AtomicFile::removeLeftovers() const
{
    const std::string prefix = _target.filename().string() + ".";
    const std::filesystem::path folder = _target.parent_path().empty() ? "." : _target.parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + TEMP_MARK.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) { return std::isalnum(c); }))
            continue;
        if (entry.is_regular_file(error) || entry.is_symlink(error)) ::unlink(entry.path().c_str());
    }
}

void AtomicFile::write(std::string_view bytes) const
{
    std::string name = _target.string() + "." + TEMP_MARK;
    std::vector<char> temp(name.begin(), name.end());
    temp.push_back('\0');
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));  // mkstemp creates it 0600
    if (fd.get() < 0) fail("cannot create a temporary file beside", _target);
    const std::filesystem::path tempPath(temp.data());
    try {
        writeAll(fd.get(), bytes, tempPath);
        if (::fsync(fd.get()) != 0) fail("cannot sync", tempPath);
        if (fd.close() != 0) fail("cannot close", tempPath);
        _rename(tempPath, _target);
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    syncFolder();
}

void AtomicFile::remove() const
{
    if (::unlink(_target.c_str()) != 0) {
        if (errno == ENOENT) return;
        fail("cannot delete", _target);
    }
    syncFolder();
}

void AtomicFile::syncFolder() const
{
    const std::filesystem::path folder = _target.parent_path().empty() ? "." : _target.parent_path();
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) fail("cannot open folder", folder);
    if (::fsync(fd.get()) != 0) fail("cannot sync folder", folder);
}

}  // namespace platform::storage
