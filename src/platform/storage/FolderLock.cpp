#include "platform/storage/FolderLock.h"

#include "platform/storage/StorageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::storage {

std::unique_ptr<FolderLock> FolderLock::take(const std::filesystem::path& folder)
{
    auto file = folder / FILE_NAME;
    // Non-blocking: whatever has been put in the lock file's place must not hang the start.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) throw StorageError("cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) return std::unique_ptr<FolderLock>(new FolderLock(std::move(file), fd));
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return nullptr;
    throw StorageError("cannot lock " + file.string() + ": " + std::strerror(error));
}

FolderLock::~FolderLock()
{
    ::close(_fd);  // drops the lock
}

}  // namespace platform::storage
