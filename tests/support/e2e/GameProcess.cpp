/*
 * Runs the game as a child process and watches it through its exit state and its output files. The
 * constructor prepares the environment, forks and executes; the waiting methods then poll in short
 * steps. They all rely on running(), which also collects the exit status once the child has ended,
 * so `_pid` is positive only while there is a child left to collect.
 */
#include "support/e2e/GameProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace support::e2e {

namespace {

constexpr std::chrono::milliseconds POLL_STEP(20);

// Names that would choose for the program what the test means to choose.
bool chosenByTheTest(const std::string& name)
{
    // Entries match as prefixes, so "SDL_" covers SDL_VIDEODRIVER and every other name that starts
    // that way.
    for (const char* prefix : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_", "TAVVIX_", "XDG_DATA_HOME"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace

GameProcess::GameProcess(const Environment& environment, const std::filesystem::path& outputs,
                         const std::filesystem::path& gameDir)
    : _stdout(outputs / "stdout.txt"), _stderr(outputs / "stderr.txt")
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (!chosenByTheTest(name) && !environment.contains(name)) entries.push_back(text);  // the test's own wins
    }
    for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    // These pointers lead into the strings of `entries`, which must not grow or change from here
    // until execve.
    for (auto& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    const std::string folder = gameDir.string();
    const std::string program = folder + "/tavvix";

    _pid = ::fork();
    if (_pid == 0) {
        // Opened before chdir, so a relative outputs path still refers to the test's own working
        // directory.
        const int out = ::open(_stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(_stderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ::chdir(folder.c_str());
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execve(program.c_str(), argv, envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the test process, and waitForExit() then reports 127.
        _exit(127);
    }
}

GameProcess::~GameProcess()
{
    if (!running()) return;
    ::kill(_pid, SIGKILL);
    ::waitpid(_pid, &_status, 0);
}

bool GameProcess::running()
{
    if (_pid <= 0) return false;
    int status;
    const pid_t done = ::waitpid(_pid, &status, WNOHANG);
    if (done == 0) return true;
    _status = done == _pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Once collected, the id may be reused by the system, so it is forgotten to keep later signals
    // from hitting another process.
    _pid = -1;
    return false;
}

bool GameProcess::waitForOutput(const std::string& text, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream out(_stdout, std::ios::binary);
        // The whole file is read again on each pass, so text that arrives in several writes is
        // still found, and it is read before the check that the program lives, so output of an
        // ended program counts.
        if (std::string(std::istreambuf_iterator<char>(out), {}).find(text) != std::string::npos) return true;
        if (!running()) return false;
        std::this_thread::sleep_for(POLL_STEP);
    }
    return false;
}

int GameProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        // Checked only while the child runs, so a program that has already ended gives its real
        // status even with a zero timeout.
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
            _pid = -1;
            return _status = -1;
        }
        std::this_thread::sleep_for(POLL_STEP);
    }
    return _status;
}

int GameProcess::terminate(std::chrono::milliseconds timeout)
{
    // The check matters: with `_pid` at -1, kill would signal every process the user may signal.
    if (running()) ::kill(_pid, SIGTERM);
    return waitForExit(timeout);
}

std::string GameProcess::stderrText() const
{
    std::ifstream in(_stderr, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace support::e2e
