#pragma once

#include "core/analytic/IAsyncAction.h"

#include <functional>
#include <memory>

namespace core::analytic {

// Runs analytics work away from the caller; the action tells how it went.
class IDispatcher {
public:
    using Action = std::function<void()>;

    virtual ~IDispatcher() = default;
    virtual std::shared_ptr<IAsyncAction> invoke(Action action) = 0;
};

}  // namespace core::analytic
