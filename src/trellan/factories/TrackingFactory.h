#pragma once

#include "trellan/analytics/sdk/impl/DeviceTrackingFactory.h"
#include "trellan/sender/IGATracker.h"

namespace trellan::factories {

// The game's factory: its sender is the game's HttpEventSender, which also hands marked
// messages to the web-analytics tracker when there is one.
class TrackingFactory : public analytics::sdk::impl::DeviceTrackingFactory {
public:
    TrackingFactory(std::optional<std::string> serverUri, std::shared_ptr<core::analytic::IEnvironment> environment,
                    const core::analytic::SessionInfo& sessionInfo, bool isDebug = false,
                    platform::runtime::Stage* stage = nullptr,
                    std::optional<core::analytic::InputState> inputState = std::nullopt,
                    std::shared_ptr<sender::IGATracker> gaTracker = nullptr, std::filesystem::path storageFolder = {})
        : DeviceTrackingFactory(std::move(serverUri), std::move(environment), sessionInfo, stage, std::move(inputState),
                                isDebug, std::move(storageFolder)),
          _gaTracker(std::move(gaTracker))
    {}

protected:
    std::shared_ptr<analytics::sdk::api::IEventSender> makeSender(const std::string& baseAddress) const override;

private:
    std::shared_ptr<sender::IGATracker> _gaTracker;
};

}  // namespace trellan::factories
