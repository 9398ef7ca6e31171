#pragma once

#include <optional>

namespace platform::runtime {

class Stage;

// What the desktop tells about the window and the display the game runs on.
enum class WindowShape { Normal, Minimised, Maximised };

// The shape of the stage's window; Normal for a headless stage, a stage without a window, or none.
WindowShape windowShapeOf(const Stage* stage);

struct Version {
    int major = 0;
    int minor = 0;
    int patch = 0;
};

// The version of the runtime library the program runs on (not the one it was built against).
Version runtimeVersion();

struct DisplaySize {
    int width = 0;
    int height = 0;
};

// The size of the first display's desktop mode; none while the video system is not started.
std::optional<DisplaySize> desktopDisplaySize();

}  // namespace platform::runtime
