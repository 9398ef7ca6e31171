#pragma once

#include "platform/runtime/Runtime.h"

namespace core::ui::guiSystem::button {

// The runtime's pointer cursor as buttons set it; nothing happens without a running runtime.
class PointerCursor {
public:
    static void show(bool hand)
    {
        if (auto* runtime = platform::runtime::Runtime::current())
            runtime->stage().setCursor(hand ? platform::runtime::MouseCursor::Hand
                                            : platform::runtime::MouseCursor::Auto);
    }
};

}  // namespace core::ui::guiSystem::button
