#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// A plain container to group display objects.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
};

}  // namespace platform::display
