// Start-up as a player waits for it: the real program, started afresh in a window on a virtual
// display (Xvfb), from process start to the first frame of the game (the intro on screen).
// Workload: the shipped game tree, an empty storage folder each run, five runs per screen size,
// 1280 x 1024 (scale 1) and 1280 x 1600 (scale 3). Prints
//   startup scale=<1|3> to_intro_ms=<median> rss_mb=<peak resident size of any run>
#include "core/app/Application.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int RUNS = 5;
constexpr int GIVE_UP_MS = 60000;
constexpr int FIRST_DISPLAY = 300;
constexpr int DISPLAY_SPREAD = 300;
constexpr int DISPLAY_WAIT_MS = 5000;

struct Run {
    double ms = -1;
    double rssMb = 0;
};

// Starts Xvfb on a display no other server holds (a number from this process's own range, so
// benchmarks and tests started side by side do not race for the lowest free one); returns its
// pid once it listens, and writes the display name.
pid_t startDisplay(const std::string& screen, std::string& display)
{
    for (int number = FIRST_DISPLAY + getpid() % DISPLAY_SPREAD; number < FIRST_DISPLAY + 2 * DISPLAY_SPREAD;
         ++number) {
        const std::string name = std::to_string(number);
        const std::filesystem::path socket = std::filesystem::path("/tmp/.X11-unix") / ("X" + name);
        if (std::filesystem::exists(socket) ||
            std::filesystem::exists(std::filesystem::path("/tmp") / (".X" + name + "-lock")))
            continue;
        display = ":" + name;
        const pid_t pid = fork();
        if (pid == 0) {
            const std::string geometry = screen + "x24";
            std::freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", geometry.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int waited = 0; waited < DISPLAY_WAIT_MS; waited += 10) {
            if (std::filesystem::exists(socket)) return pid;
            if (waitpid(pid, nullptr, WNOHANG) == pid) break;  // it lost the number to another server
            usleep(10000);
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return -1;
}

Run startOnce(const std::string& program, const std::string& display, const std::string& storage)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], STDOUT_FILENO);
        std::freopen("/dev/null", "w", stderr);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("TAVVIX_TRACE", "1", 1);
        setenv("TAVVIX_NO_DIALOGS", "1", 1);
        setenv("TAVVIX_STORAGE_DIR", storage.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    Run run;
    FILE* out = fdopen(fds[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, out)) {
        if (std::string(line).find(core::app::Application::FIRST_FRAME_TRACE) != std::string::npos) {
            run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            break;
        }
        if (std::chrono::steady_clock::now() - started > std::chrono::milliseconds(GIVE_UP_MS)) break;
    }
    kill(pid, SIGTERM);
    std::fclose(out);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.rssMb = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
    return run;
}

}  // namespace

int main()
{
    const std::string program = TAVVIX_GAME_DIR "/tavvix";
    // A folder of this run's own: the game allows one running copy per storage folder.
    const std::filesystem::path storage =
        std::filesystem::temp_directory_path() / ("tavvix-bench-startup-" + std::to_string(getpid()));
    int failed = 0;
    for (const auto& [scale, screen] : std::vector<std::pair<int, std::string>>{{1, "1280x1024"}, {3, "1280x1600"}}) {
        std::string display;
        const pid_t xvfb = startDisplay(screen, display);
        if (xvfb <= 0) {
            std::printf("startup scale=%d: no virtual display (Xvfb)\n", scale);
            return 1;
        }
        std::vector<double> times;
        double peak = 0;
        for (int i = 0; i < RUNS; ++i) {
            std::filesystem::remove_all(storage);
            const Run run = startOnce(program, display, storage.string());
            if (run.ms < 0) ++failed;
            times.push_back(run.ms);
            peak = std::max(peak, run.rssMb);
        }
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
        std::sort(times.begin(), times.end());
        std::printf("startup scale=%d to_intro_ms=%.0f rss_mb=%.0f\n", scale, times[RUNS / 2], peak);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(storage);
    return failed ? 1 : 0;
}
