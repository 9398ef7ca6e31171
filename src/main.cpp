#include "app/AndroidApplicationStarter.h"
#include "core/app/Application.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/base/Paths.h"
#include "platform/base/Trace.h"
#include "platform/base/TraceLog.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/WindowStage.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/StorageError.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr int DESIGN_WIDTH = 682;
constexpr int DESIGN_HEIGHT = 1024;
constexpr double DISPLAY_SHARE = 0.9;  // of the usable desktop the window may take

// The design area's shape, as large as fits the desktop: a window taller than the screen would
// hide the rack.
SDL_Point windowSize()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {DESIGN_WIDTH, DESIGN_HEIGHT};
    const double scale = std::min(usable.w * DISPLAY_SHARE / DESIGN_WIDTH, usable.h * DISPLAY_SHARE / DESIGN_HEIGHT);
    return {std::max(1, int(DESIGN_WIDTH * scale)), std::max(1, int(DESIGN_HEIGHT * scale))};
}

}  // namespace

int main(int, char**)
{
    using core::app::Application;

    // The loading threads (pictures, sounds) would each get a malloc arena of their own, whose
    // freed pages stay with it: one shared arena keeps the start-up's peak megabytes lower.
    mallopt(M_ARENA_MAX, 1);
    // No failure is silent: every report of the shell and the services is one line on stderr;
    // the call stack that follows its first line goes to the log.
    core::common::logger::ErrorLog::callback = [](const std::string& report) {
        const std::string line = report.substr(0, report.find('\n'));
        std::fprintf(stderr, "ErrorLog: %s\n", line.c_str());
        std::fflush(stderr);
        platform::base::traceLine("ErrorLog: " + report);
    };
    platform::base::Paths::setDataDirectory(platform::base::Paths::basePath());
    // The debug lines go to the storage folder's log once the folder is ours; stdout stays quiet
    // unless TAVVIX_TRACE=1.
    const bool echo = platform::base::TraceLog::echoAsked();
    if (!echo) platform::base::setTraceSink([](const std::string&) {});

    // One running copy per storage folder, held before anything is written there.
    const std::string storage = platform::base::Paths::appStorageDirectory();
    std::unique_ptr<platform::storage::FolderLock> folderLock;
    try {
        folderLock = platform::storage::FolderLock::take(storage);
        if (!folderLock) {
            Application::failStartup(Application::PHASE_WINDOW,
                                     "Tavvix is already running; close the other copy first");
            return 1;
        }
    } catch (const platform::storage::StorageError& e) {
        // Where nothing can be written no copy can save, and the store tells the player so; where
        // files can be written, a second copy would share the store unchecked.
        if (platform::base::Paths::isWritableFolder(storage)) {
            Application::failStartup(Application::PHASE_WINDOW, e.what());
            return 1;
        }
    }
    const auto traceLog = platform::base::TraceLog::start(storage, echo);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Application::failStartup(Application::PHASE_WINDOW, std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    int status = 0;
    try {
        const SDL_Point size = windowSize();
        platform::runtime::SystemClock clock;
        platform::runtime::WindowStage stage("Tavvix", size.x, size.y);
        platform::runtime::Runtime runtime(clock, stage);
        app::AndroidApplicationStarter starter;
        starter.attachTo(stage);
        if (!Application::startupFailed()) runtime.run();
        if (!Application::startupFailed()) starter.close();
        if (auto* application = starter.application()) application->destroy();
    } catch (const std::exception& e) {
        Application::failStartup(Application::PHASE_WINDOW, e.what());
    }
    if (Application::startupFailed()) status = 1;
    SDL_Quit();
    return status;
}
