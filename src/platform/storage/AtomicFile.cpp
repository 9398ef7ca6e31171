#include "platform/storage/AtomicFile.h"

#include "platform/storage/StorageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::storage {

namespace {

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

std::optional<std::string> AtomicFile::read() const
{
    FileDescriptor fd(::open(_target.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        fail("cannot open", _target);
    }
    std::string bytes;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            fail("cannot read", _target);
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

void AtomicFile::write(std::string_view bytes) const
{
    std::string name = _target.string() + ".XXXXXX";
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
