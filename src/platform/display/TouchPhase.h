#pragma once

namespace platform::display {

// Hover: a pointer over an object without pressing. Stationary: a touch that did not change
// while another one did.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

}  // namespace platform::display
