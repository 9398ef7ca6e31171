#pragma once

#include "core/analytic/AsyncStatus.h"
#include "platform/events/EventDispatcher.h"

#include <exception>
#include <functional>
#include <string>

namespace core::analytic {

// A deferred analytics operation. When it ends it sends COMPLETE; a complete listener hears of
// the end exactly once, at once when it is added after the end.
class IAsyncAction : public platform::events::EventDispatcher {
public:
    static inline const std::string COMPLETE = "complete";
    using CompleteListener = std::function<void()>;

    virtual AsyncStatus status() const = 0;
    virtual std::exception_ptr exception() const = 0;  // what ended it, or null

    virtual void execute() = 0;
    virtual void addCompleteListener(CompleteListener listener) = 0;
    virtual void cancel() = 0;
    virtual void destroy() = 0;
};

}  // namespace core::analytic
