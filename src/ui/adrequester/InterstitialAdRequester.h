#pragma once

#include "ui/adrequester/IAdRequester.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus
namespace platform::ads {
class AdNetwork;
}  // namespace platform::ads
namespace platform::events {
class Event;
}  // namespace platform::events
namespace platform::runtime {
class Clock;
}  // namespace platform::runtime

namespace ui::adrequester {

// Lets a request through when more than DELAY ms have passed on the runtime's monotonic clock
// since it was made or last let one through, and then shows an interstitial if the network has
// one. "midRollAdPause" goes on the bus when a request gets through, "midRollAdResume" at every
// "hide" of either ad; with no bus nothing is sent. With a missing or malformed publisher id
// (32 lower-case hexadecimal digits) the network is never started and no request shows anything.
class InterstitialAdRequester : public IAdRequester {
public:
    static constexpr int64_t DELAY = 240000;

    InterstitialAdRequester(std::shared_ptr<core::eventbus::IVelEventBus> eventBus,
                            const platform::runtime::Clock& clock, std::shared_ptr<platform::ads::AdNetwork> network,
                            const std::string& publisherId);
    ~InterstitialAdRequester() override;
    InterstitialAdRequester(const InterstitialAdRequester&) = delete;
    InterstitialAdRequester& operator=(const InterstitialAdRequester&) = delete;

    bool requestMidrollAd() override;
    void requestAdRefresh() override {}

    void handleInterstitialEvent(platform::events::Event& event);
    void handleIncentivizedEvent(platform::events::Event& event);

    static bool isPublisherId(const std::string& text);

protected:
    void createAdsProviders(const std::string& publisherId);

private:
    void listen(bool on);
    bool showInterstitial();
    void dispatch(const std::string& type);

    std::shared_ptr<core::eventbus::IVelEventBus> _eventBus;
    const platform::runtime::Clock& _clock;
    std::shared_ptr<platform::ads::AdNetwork> _network;
    bool _started = false;
    int64_t _lastShowTime;
};

}  // namespace ui::adrequester
