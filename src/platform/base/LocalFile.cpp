/*
 * Opens a path without blocking, asks fstat what the descriptor refers to, and only then reads the
 * file or empties it. Both entry points go through checkRegular, which looks at the open
 * descriptor and not at the path, so what was checked is what gets used even if the path is
 * replaced meanwhile. Problems come back as a Result, and FileDescriptor closes the descriptor on
 * each early return.
 */
#include "platform/base/LocalFile.h"

#include "platform/base/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::base {

namespace {

const std::string NOT_REGULAR = "it is not a regular file";
const std::string A_FOLDER = "it is a folder, not a file";

// The caller passes its errno value in, so the string work done here cannot change it.
LocalFile::Result failed(const std::string& what, int error)
{
    return {LocalFile::Outcome::Failed, what + ": " + std::strerror(error)};
}

LocalFile::Result tooLarge(std::size_t limit)
{
    return {LocalFile::Outcome::Refused, "it is larger than " + std::to_string(limit) + " bytes"};
}

// Refused unless the open file is a regular one.
LocalFile::Result checkRegular(int fd, struct stat& info)
{
    if (::fstat(fd, &info) != 0) return failed("cannot read it", errno);
    if (S_ISDIR(info.st_mode)) return {LocalFile::Outcome::Refused, A_FOLDER};
    if (!S_ISREG(info.st_mode)) return {LocalFile::Outcome::Refused, NOT_REGULAR};
    return {LocalFile::Outcome::Ok, {}};
}

}  // namespace

template <class Bytes>
LocalFile::Result LocalFile::read(const std::string& path, std::size_t limit, Bytes& bytes)
{
    bytes.clear();
    // O_NONBLOCK lets the open of a FIFO return at once, O_CLOEXEC keeps the descriptor out of
    // executed programs, and O_NOCTTY stops a terminal from becoming the controlling one.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT) return {Outcome::Missing, "there is no such file"};
        if (errno == ENXIO) return {Outcome::Refused, NOT_REGULAR};  // a socket
        return failed("cannot open it", errno);
    }
    struct stat info {};
    if (Result regular = checkRegular(fd.get(), info); regular.outcome != Outcome::Ok) return regular;
    // Only an early exit: the file may still grow, so the loop checks the limit again.
    if (static_cast<std::size_t>(info.st_size) > limit) return tooLarge(limit);

    // Read straight into place; a file that grows while it is read goes on through a small buffer.
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    char extra[16384];
    for (;;) {
        // For a file of 10 bytes that grows to 12, the first read fills 10 in place, the next
        // takes 2 through extra, and filled ends at 12.
        const bool inPlace = filled < bytes.size();
        char* into = inPlace ? reinterpret_cast<char*>(bytes.data()) + filled : extra;
        // Room is never zero, so a read that returns 0 means the end of the file.
        const std::size_t room = inPlace ? bytes.size() - filled : sizeof extra;
        const ssize_t got = ::read(fd.get(), into, room);
        if (got < 0) {
            // A signal came before any byte was read; the same read is tried again.
            if (errno == EINTR) continue;
            bytes.clear();
            return failed("cannot read it", errno);
        }
        if (got == 0) break;
        // The insert grows bytes by what was read, so its size keeps step with filled and later
        // reads stay on the buffer.
        if (!inPlace) bytes.insert(bytes.end(), extra, extra + got);
        filled += static_cast<std::size_t>(got);
        if (filled > limit) {
            bytes = Bytes();
            return tooLarge(limit);
        }
    }
    bytes.resize(filled);  // it shrank while it was read
    return {Outcome::Ok, {}};
}

// The template's body is visible only in this file, so users link to these two instantiations;
// another byte container needs a line here and in the header.
template LocalFile::Result LocalFile::read(const std::string&, std::size_t, std::string&);
template LocalFile::Result LocalFile::read(const std::string&, std::size_t, std::vector<uint8_t>&);

int LocalFile::openForWriting(const std::string& path, Result& result)
{
    // Not truncated at open: whatever stands in the file's place is looked at first.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
    if (fd.get() < 0) {
        if (errno == ENXIO)
            result = {Outcome::Refused, NOT_REGULAR};  // a FIFO nobody reads
        else if (errno == EISDIR)
            result = {Outcome::Refused, A_FOLDER};
        else
            result = failed("cannot open it", errno);
        return -1;
    }
    struct stat info {};
    result = checkRegular(fd.get(), info);
    if (result.outcome != Outcome::Ok) return -1;
    // A file left by an older run may be readable by others.
    if (::ftruncate(fd.get(), 0) != 0 || ::fchmod(fd.get(), 0600) != 0) {
        result = failed("cannot empty it", errno);
        return -1;
    }
    // Non-blocking mode was needed only for the open; the caller gets an ordinary blocking
    // descriptor.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    // From here the caller owns the descriptor and has to close it.
    return fd.release();
}

}  // namespace platform::base
