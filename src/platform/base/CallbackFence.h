#pragma once

#include <exception>
#include <string>
#include <utility>

namespace platform::base {

// While the frame pump runs, every callback it reaches (a listener, a tween or timer callback, a
// hook) is fenced: an exception thrown by it becomes one "Error :: <type>: <message>" trace line
// and the next callback runs, so one faulty listener cannot stop the game. Outside the pump (unit
// tests calling a class directly) nothing is caught.
class CallbackFence {
public:
    static bool raised() { return _depth > 0; }

    template <typename F>
    static void run(F&& callback)
    {
        if (!raised()) {
            std::forward<F>(callback)();
            return;
        }
        try {
            std::forward<F>(callback)();
        } catch (...) {
            report(std::current_exception());
        }
    }

    static void report(std::exception_ptr error);
    static std::string describe(std::exception_ptr error);  // "<type>: <message>"

    // Raises the fence for the lifetime of the object; the pump holds one per pass.
    class Scope {
    public:
        Scope() { ++_depth; }
        ~Scope() { --_depth; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    static inline int _depth = 0;
};

}  // namespace platform::base
