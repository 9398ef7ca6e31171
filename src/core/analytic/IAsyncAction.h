#pragma once

#include "core/analytic/AsyncStatus.h"
#include "platform/events/EventDispatcher.h"

#include <exception>

namespace core::analytic {

// A deferred analytics operation. Listeners of "complete" learn that it has ended.
class IAsyncAction : public platform::events::EventDispatcher {
public:
    virtual AsyncStatus status() const = 0;
    virtual std::exception_ptr exception() const = 0;  // what ended it, or null

    virtual void execute() = 0;
    virtual void cancel() = 0;
    virtual void destroy() = 0;
};

}  // namespace core::analytic
