#pragma once

#include "core/analytic/InputState.h"
#include "core/analytic/SessionInfo.h"
#include "trellan/analytics/sdk/EventsBase.h"

namespace platform::runtime {
class Stage;
}  // namespace platform::runtime

namespace trellan::analytics::sdk {

class Events : public EventsBase {
public:
    // Assembles the client once, with the three components (idle detector, flush worker,
    // environment watcher, initialised in that order). Throws AnalyticsException the second time.
    static void initialize(const core::analytic::SessionInfo& sessionInfo, platform::runtime::Stage* stage,
                           std::optional<core::analytic::InputState> inputState,
                           std::optional<std::string> eventServer = std::nullopt,
                           std::shared_ptr<core::analytic::IEnvironment> environment = nullptr,
                           std::optional<core::analytic::Settings> settings = std::nullopt,
                           std::shared_ptr<api::ITrackingFactory> factory = nullptr);

    static const std::shared_ptr<impl::TrackingManager>& track() { return trackBase(); }

private:
    static inline std::shared_ptr<api::ITrackingFactory> _factory;
};

}  // namespace trellan::analytics::sdk
