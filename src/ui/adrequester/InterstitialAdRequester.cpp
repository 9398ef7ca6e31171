/*
 * Spaces out interstitial ads and reports ad activity on the gameplay topic of the bus.
 * Construction starts the network and registers for its notices, but only with a network and a
 * well-formed publisher id; _started records that this happened, and requests and the destructor
 * depend on it. After that, requestMidrollAd() decides by the clock whether to try an ad, while
 * the network's notices come in separately through the two handlers.
 */
#include "ui/adrequester/InterstitialAdRequester.h"

#include "core/eventbus/IVelEventBus.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNotice.h"
#include "platform/base/Trace.h"
#include "platform/runtime/Clock.h"
#include "setting/EventBusConstants.h"

#include <algorithm>

namespace ui::adrequester {

using platform::ads::AdNotice;
using GameplayEvent = game::gameplay::event::GameplayEvent;

namespace {

constexpr std::size_t PUBLISHER_ID_LENGTH = 32;
constexpr int NO_OPTIONS = 0;

}  // namespace

// The wait counts from construction, so the first ad also has to wait out DELAY. The clock is held
// by reference and must outlive this object.
InterstitialAdRequester::InterstitialAdRequester(std::shared_ptr<core::eventbus::IVelEventBus> eventBus,
                                                 const platform::runtime::Clock& clock,
                                                 std::shared_ptr<platform::ads::AdNetwork> network,
                                                 const std::string& publisherId)
    : _eventBus(std::move(eventBus)), _clock(clock), _network(std::move(network)), _lastShowTime(clock.now())
{
    createAdsProviders(publisherId);
}

InterstitialAdRequester::~InterstitialAdRequester()
{
    // The listeners were registered with this object's address, so they must go before it does.
    // When _started is false none were added and _network may be null.
    if (_started) listen(false);
}

bool InterstitialAdRequester::isPublisherId(const std::string& text)
{
    // The length is compared first, so the characters are looked at only in a text of 32.
    // Upper-case "A" to "F" are refused.
    return text.size() == PUBLISHER_ID_LENGTH && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void InterstitialAdRequester::createAdsProviders(const std::string& publisherId)
{
    if (!_network || !isPublisherId(publisherId)) {
        platform::base::traceLine("InterstitialAdRequester => no ads: the publisher id is missing or malformed");
        return;
    }
    _network->start(publisherId, NO_OPTIONS);
    listen(true);
    // Set last, once the network is started and the listeners are in place.
    _started = true;
}

void InterstitialAdRequester::listen(bool on)
{
    // Adding and removing walk the same notices with the same handlers; a handler changed in one
    // branch must be changed in the other, or its listener stays registered.
    for (const auto& notice : AdNotice::all()) {
        if (on) {
            _network->interstitial().addEventListener(notice, this, &InterstitialAdRequester::handleInterstitialEvent);
            _network->incentivized().addEventListener(notice, this, &InterstitialAdRequester::handleIncentivizedEvent);
        } else {
            _network->interstitial().removeEventListener(notice, this,
                                                         &InterstitialAdRequester::handleInterstitialEvent);
            _network->incentivized().removeEventListener(notice, this,
                                                         &InterstitialAdRequester::handleIncentivizedEvent);
        }
    }
}

void InterstitialAdRequester::handleInterstitialEvent(platform::events::Event& event)
{
    // The handler is registered for every notice, but the others need no answer here.
    if (event.type() == AdNotice::HIDE) dispatch(GameplayEvent::GAMEPLAY_MIDROLL_AD_RESUME);
}

void InterstitialAdRequester::handleIncentivizedEvent(platform::events::Event& event)
{
    if (event.type() == AdNotice::HIDE) dispatch(GameplayEvent::GAMEPLAY_MIDROLL_AD_RESUME);
}

bool InterstitialAdRequester::requestMidrollAd()
{
    if (!_started) return false;
    const int64_t now = _clock.now();
    // The bound itself is refused: with the last time at 0, a request at 240000 returns false and
    // one at 240001 goes on.
    if (now - _lastShowTime <= DELAY) return false;
    dispatch(GameplayEvent::GAMEPLAY_MIDROLL_AD_PAUSE);
    const bool shown = showInterstitial();
    // Set whether or not an ad was shown, so a request that found none available starts a new wait
    // as well.
    _lastShowTime = now;
    return shown;
}

bool InterstitialAdRequester::showInterstitial()
{
    auto& ad = _network->interstitial();
    // Asked before show(), so that false means show() was not called.
    if (!ad.isAvailable()) return false;
    ad.show();
    return true;
}

void InterstitialAdRequester::dispatch(const std::string& type)
{
    // The bus is optional: without one, ads are still requested and shown.
    if (_eventBus) _eventBus->dispatchBusEventWith(type, {}, setting::EventBusConstants::TOPIC_GAMEPLAY);
}

}  // namespace ui::adrequester
