#pragma once

#include <unistd.h>

#include <utility>

namespace platform::base {

// An open file descriptor, closed when it goes.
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
    // Hands the descriptor over; it is no longer closed here.
    int release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

}  // namespace platform::base
