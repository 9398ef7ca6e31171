// What a still game costs a player's laptop: the real program in a window on a virtual display
// (Xvfb, 1280 x 1024, scale 1), left alone on the intro once its fade-in is over, then in a
// practice game waiting for the player's first move (Practice pressed with xdotool). The figure is
// the process's own CPU time (user + system, /proc/<pid>/stat) over MEASURE_S seconds, as a
// percentage of one core. Prints
//   idle_cpu screen=<intro|game> core_pct=<percent>
#include "core/app/Application.h"
#include "support/e2e/VirtualDisplay.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr int START_WAIT_S = 60;
constexpr int SETTLE_S = 3;  // the intro's fade-in, or the practice game's first turn
constexpr int MEASURE_S = 10;
// The Practice button's centre in the 682 x 1024 design area, which the window letterboxes.
constexpr int PRACTICE_X = 342, PRACTICE_Y = 627;

std::string read(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// User plus system time of the process, in seconds.
double cpuSeconds(pid_t pid)
{
    const std::string stat = read("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));  // the name may hold spaces
    std::string field;
    for (int i = 3; i < 14; ++i) fields >> field;  // state ... cmajflt
    long long user = 0, system = 0;
    fields >> user >> system;
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

double corePercent(pid_t pid)
{
    const double before = cpuSeconds(pid);
    const auto started = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(MEASURE_S));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return 100.0 * (cpuSeconds(pid) - before) / wall;
}

// Through the shell with DISPLAY set: xdotool finds the window and its letterboxed design area.
bool clickPractice()
{
    const std::string script = "win=$(xdotool search --sync --onlyvisible --name '^Tavvix$' | head -1) && "
                               "eval \"$(xdotool getwindowgeometry --shell \"$win\")\" && "
                               "xdotool mousemove $(awk -v x=$X -v y=$Y -v w=$WIDTH -v h=$HEIGHT 'BEGIN { "
                               "c = w / 682; if (h / 1024 < c) c = h / 1024; "
                               "printf \"%d %d\", x + (w - 682 * c) / 2 + " +
                               std::to_string(PRACTICE_X) + " * c, y + (h - 1024 * c) / 2 + " +
                               std::to_string(PRACTICE_Y) + " * c }') click 1";
    return std::system(script.c_str()) == 0;
}

}  // namespace

int main()
{
    support::e2e::VirtualDisplay display("1280x1024x24");
    if (display.name().empty()) {
        std::printf("idle_cpu: no virtual display (Xvfb)\n");
        return 1;
    }
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("tavvix-bench-idle-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    const std::filesystem::path out = work / "stdout";
    const pid_t pid = fork();
    if (pid == 0) {
        const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDOUT_FILENO);
        std::freopen("/dev/null", "w", stderr);
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("TAVVIX_TRACE", "1", 1);
        setenv("TAVVIX_NO_DIALOGS", "1", 1);
        setenv("TAVVIX_STORAGE_DIR", (work / "storage").c_str(), 1);
        const char* program = TAVVIX_GAME_DIR "/tavvix";
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 1;
    for (int waited = 0; waited < START_WAIT_S * 10; ++waited) {
        if (read(out).find(core::app::Application::FIRST_FRAME_TRACE) != std::string::npos) {
            status = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (status == 0) {
        std::this_thread::sleep_for(std::chrono::seconds(SETTLE_S));
        std::printf("idle_cpu screen=intro core_pct=%.1f\n", corePercent(pid));
        std::fflush(stdout);
        setenv("DISPLAY", display.name().c_str(), 1);
        if (clickPractice()) {
            std::this_thread::sleep_for(std::chrono::seconds(SETTLE_S));
            std::printf("idle_cpu screen=game core_pct=%.1f\n", corePercent(pid));
        } else {
            std::printf("idle_cpu screen=game: cannot press Practice (xdotool)\n");
            status = 1;
        }
    } else {
        std::printf("idle_cpu: the game did not reach its first frame\n");
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(work);
    return status;
}
