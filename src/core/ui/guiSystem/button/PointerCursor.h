#pragma once

#include <functional>

namespace core::ui::guiSystem::button {

// The runtime's pointer cursor as buttons set it; the application points it at the native
// stage, and without a handler nothing happens.
class PointerCursor {
public:
    using Handler = std::function<void(bool hand)>;

    static void setHandler(Handler handler) { handler_() = std::move(handler); }
    static void show(bool hand) {
        if (handler_()) handler_()(hand);
    }

private:
    static Handler& handler_() {
        static Handler handler;
        return handler;
    }
};

} // namespace core::ui::guiSystem::button
