/*
 * Starts Xvfb as a child process and learns its display number through a pipe. When the pipe, the
 * fork or the program fails, the name stays empty.
 */
#include "support/e2e/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support::e2e {

namespace {

constexpr int READY_WAIT_MS = 20000;

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen)
{
    int ready[2];
    if (::pipe(ready) != 0) return;
    _pid = ::fork();
    if (_pid == 0) {
        ::close(ready[0]);
        // The write end stays open across exec, so Xvfb can be told its number.
        const std::string fd = std::to_string(ready[1]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(ready[1]);
    // Xvfb writes the display number and a line break once it accepts clients.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    while (_pid > 0 && ::poll(&wait, 1, READY_WAIT_MS) > 0) {
        char c;
        // Reading "99" and a line break gives the name ":99".
        if (::read(ready[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(ready[0]);
    if (!number.empty()) _name = ":" + number;
}

VirtualDisplay::~VirtualDisplay()
{
    if (_pid <= 0) return;
    ::kill(_pid, SIGTERM);
    int status;
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {}
}

}  // namespace support::e2e
