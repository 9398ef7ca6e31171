/*
 * Wraps another dispatcher and decides at each invoke whether the closure is passed on or answered
 * with a SilentModeAction, which reports Canceled from the start.
 */
#pragma once

#include "core/analytic/IDispatcher.h"
#include "core/analytic/IEnvironment.h"
#include "trellan/analytics/sdk/impl/background/SilentModeAction.h"

#include <memory>

namespace trellan::analytics::sdk::impl::background {

// While the environment's silentMode is on, every operation is dropped unrun.
class SilentModeKillSwitch : public core::analytic::IDispatcher {
public:
    SilentModeKillSwitch(std::shared_ptr<core::analytic::IDispatcher> dispatcher,
                         std::shared_ptr<core::analytic::IEnvironment> environment)
        : _dispatcher(std::move(dispatcher)), _environment(std::move(environment))
    {}

    std::shared_ptr<core::analytic::IAsyncAction> invoke(Action action) override
    {
        // The flag is read per call, so a switch takes effect with the next invoke and closures
        // already passed on are not recalled.
        if (_environment->silentMode()) return std::make_shared<SilentModeAction>();
        return _dispatcher->invoke(std::move(action));
    }

private:
    std::shared_ptr<core::analytic::IDispatcher> _dispatcher;
    std::shared_ptr<core::analytic::IEnvironment> _environment;
};

}  // namespace trellan::analytics::sdk::impl::background
