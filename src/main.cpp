#include "core/common/logger/ErrorLog.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WindowStage.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr int DESIGN_WIDTH = 682;
constexpr int DESIGN_HEIGHT = 1024;

// The design area, shrunk to fit the desktop when it is smaller (a window taller than the
// screen would hide the rack).
SDL_Point windowSize()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {DESIGN_WIDTH, DESIGN_HEIGHT};
    const double scale = std::min({1.0, usable.w * 0.95 / DESIGN_WIDTH, usable.h * 0.95 / DESIGN_HEIGHT});
    return {static_cast<int>(DESIGN_WIDTH * scale), static_cast<int>(DESIGN_HEIGHT * scale)};
}

}  // namespace

int main(int, char**)
{
    // No failure is silent: every report of the shell and the services goes to stderr.
    core::common::logger::ErrorLog::callback = [](const std::string& report) {
        std::fprintf(stderr, "ErrorLog: %s", report.c_str());
        std::fflush(stderr);
    };

    int status = 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "tavvix: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    try {
        const SDL_Point size = windowSize();
        platform::runtime::SystemClock clock;
        platform::runtime::WindowStage stage("Tavvix", size.x, size.y);
        platform::runtime::Runtime runtime(clock, stage);
        runtime.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavvix: %s\n", e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}
