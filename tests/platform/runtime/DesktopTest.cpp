/*
 * Checks the desktop queries in two states: without a window, where a null pointer and a plain
 * Stage are passed in, and with an open WindowStage, whose flags and full-screen size are compared
 * with the answers.
 */
#include "platform/runtime/Desktop.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/WindowStage.h"

#include <gtest/gtest.h>

using namespace platform::runtime;

namespace {

TEST(DesktopTest, AStageWithoutAWindowIsNormalAndTheDisplayIsUnknownBeforeVideoStarts)
{
    Stage headless(320, 480);
    EXPECT_EQ(windowShapeOf(nullptr), WindowShape::Normal);
    EXPECT_EQ(windowShapeOf(&headless), WindowShape::Normal);
    // Something else in the same process may already have started SDL video, in which case the
    // display is known and this check does not apply.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        EXPECT_FALSE(desktopDisplaySize().has_value());
    }
}

TEST(DesktopTest, AnOpenWindowGivesItsShapeTheDisplaySizeAndTheRuntimeVersion)
{
    WindowStage stage("test", 320, 480);
    EXPECT_EQ(windowShapeOf(&stage), WindowShape::Normal);
    SDL_MinimizeWindow(stage.window());
    SDL_PumpEvents();
    if (SDL_GetWindowFlags(stage.window()) & SDL_WINDOW_MINIMIZED) {  // a driver may ignore it
        EXPECT_EQ(windowShapeOf(&stage), WindowShape::Minimised);
    }

    const auto display = desktopDisplaySize();
    ASSERT_TRUE(display.has_value());
    EXPECT_EQ(display->width, stage.fullScreenWidth());
    EXPECT_EQ(display->height, stage.fullScreenHeight());

    // The library loaded at run time is never older than the headers the program was built with.
    const Version version = runtimeVersion();
    EXPECT_EQ(version.major, SDL_MAJOR_VERSION);
    // Minor and patch are packed into one number so that minor decides first: 30.0 gives 30000 and
    // passes against 28.5 at 28005, although its patch is lower.
    EXPECT_GE(version.minor * 1000 + version.patch, SDL_MINOR_VERSION * 1000 + SDL_PATCHLEVEL);
}

}  // namespace
