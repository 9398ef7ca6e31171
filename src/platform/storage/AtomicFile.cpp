/*
 * Reads, replaces and deletes one file with POSIX calls, keeping a half-written state away from
 * the target's name. write() fills a temporary file, syncs it and renames it over the target; both
 * it and remove() finish with syncFolder(), since the change of name lives in the folder. A failed
 * write() deletes its own temporary file, while removeLeftovers() clears those of a process that
 * ended midway.
 */
#include "platform/storage/AtomicFile.h"

#include "platform/base/FileDescriptor.h"
#include "platform/base/LocalFile.h"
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

using base::FileDescriptor;

namespace {

// Also gives removeLeftovers() the length of the random part, so both uses stay in step.
const std::string TEMP_MARK = "XXXXXX";  // mkostemp's random part of a temporary file's name

// The default argument reads errno at the call, before building the message can change it.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error = errno)
{
    throw StorageError(what + " " + path.string() + ": " + std::strerror(error));
}

// write(2) may take fewer bytes than asked: if 4 of 10 are written, the next round offers the
// remaining 6.
void writeAll(const AtomicFile::Write& write, int fd, std::string_view bytes, const std::filesystem::path& path)
{
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // Interrupted before anything was written, so the same bytes are offered again.
            if (errno == EINTR) continue;
            fail("cannot write", path);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

}  // namespace

AtomicFile::AtomicFile(std::filesystem::path target, Write write)
    : _target(std::move(target)), _write(write ? std::move(write) : Write(::write))
{}

AtomicFile::Contents AtomicFile::read(std::size_t limit) const
{
    std::string bytes;
    const auto result = base::LocalFile::read(_target.string(), limit, bytes);
    switch (result.outcome) {
    case base::LocalFile::Outcome::Ok: return {std::move(bytes), {}};
    // Neither bytes nor a refusal means no file; an empty file gives an empty string instead.
    case base::LocalFile::Outcome::Missing: return {};
    case base::LocalFile::Outcome::Refused: return {std::nullopt, result.problem};
    default: throw StorageError(_target.string() + ": " + result.problem);
    }
}

void AtomicFile::removeLeftovers() const
{
    // For a target save.json, save.json.a1B2c3 matches and save.json.bak does not.
    const std::string prefix = _target.filename().string() + ".";
    const std::filesystem::path folder = _target.parent_path().empty() ? "." : _target.parent_path();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + TEMP_MARK.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!std::all_of(name.begin() + prefix.size(), name.end(), [](unsigned char c) { return std::isalnum(c); }))
            continue;
        // unlink removes a link itself, not what it points to; folders are left alone.
        if (entry.is_regular_file(error) || entry.is_symlink(error)) ::unlink(entry.path().c_str());
    }
}

void AtomicFile::write(std::string_view bytes) const
{
    std::string name = _target.string() + "." + TEMP_MARK;
    // mkostemp writes the chosen name over the X's, so it needs a writable buffer ending in a null
    // byte.
    std::vector<char> temp(name.begin(), name.end());
    temp.push_back('\0');
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));  // mkstemp creates it 0600
    if (fd.get() < 0) fail("cannot create a temporary file beside", _target);
    const std::filesystem::path tempPath(temp.data());
    try {
        writeAll(_write, fd.get(), bytes, tempPath);
        // Synced before the rename; otherwise a crash could leave the target's name on data that
        // never reached the disk.
        if (::fsync(fd.get()) != 0) fail("cannot sync", tempPath);
        if (fd.close() != 0) fail("cannot close", tempPath);
        if (::rename(tempPath.c_str(), _target.c_str()) != 0) fail("cannot rename onto", _target);
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    syncFolder();
}

void AtomicFile::remove() const
{
    if (::unlink(_target.c_str()) != 0) {
        // Nothing was removed, so the folder needs no sync.
        if (errno == ENOENT) return;
        fail("cannot delete", _target);
    }
    syncFolder();
}

void AtomicFile::syncFolder() const
{
    // A bare file name has an empty parent path, which stands for the current folder.
    const std::filesystem::path folder = _target.parent_path().empty() ? "." : _target.parent_path();
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) fail("cannot open folder", folder);
    if (::fsync(fd.get()) != 0) fail("cannot sync folder", folder);
}

}  // namespace platform::storage
