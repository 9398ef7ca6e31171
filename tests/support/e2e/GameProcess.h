#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>

namespace support::e2e {

// The real game binary of this build, started with a clean environment: nothing inherited picks
// a display, a video or audio driver or a storage folder, only what the test gives. Its stdout
// and stderr go to files in outputs.
class GameProcess {
public:
    using Environment = std::map<std::string, std::string>;

    // gameDir holds the program and its data (by default the build's game tree).
    GameProcess(const Environment& environment, const std::filesystem::path& outputs,
                const std::filesystem::path& gameDir = TAVVIX_GAME_DIR);
    ~GameProcess();  // kills it when it still runs
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // True once the program's stdout holds the text (with TAVVIX_TRACE=1 its trace lines go
    // there); false when it ended first or the time ran out.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds timeout);
    // The exit status; -1 when it had to be killed at the end of the time, or died of a signal.
    int waitForExit(std::chrono::milliseconds timeout);
    // Asks it to quit as a window manager or a desktop would (SIGTERM) and waits.
    int terminate(std::chrono::milliseconds timeout);

    std::string stderrText() const;

private:
    bool running();

    pid_t _pid = -1;
    int _status = -1;
    std::filesystem::path _stdout;
    std::filesystem::path _stderr;
};

}  // namespace support::e2e
