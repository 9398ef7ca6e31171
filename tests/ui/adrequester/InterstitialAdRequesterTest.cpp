/*
 * Checks the object that asks for an ad in the middle of play, limits how often that may happen
 * and tells the game over the event bus to pause and resume. The tests drive a manual clock and a
 * simulated ad network, while the fixture records the pause and resume events in the order they
 * arrive. A request depends on the time since the last attempt, on a well-formed publisher id and
 * on an ad being available.
 */
#include "ui/adrequester/InterstitialAdRequester.h"

#include "core/eventbus/EventBusProxy.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdNotice.h"
#include "platform/runtime/Clock.h"
#include "setting/EventBusConstants.h"
#include "support/base/TraceLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ads::AdNetwork;
using ui::adrequester::InterstitialAdRequester;

// An accepted id: 32 hexadecimal digits in lower case.
constexpr const char* PUBLISHER_ID = "0123456789abcdef0123456789abcdef";
const std::string PAUSE = "event.gameplay.midRollAdPause";
const std::string RESUME = "event.gameplay.midRollAdResume";

class InterstitialAdRequesterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Gives each of the two listeners a key of its own.
        uint64_t token = 0;
        for (const auto& type : {PAUSE, RESUME})
            bus->addBusEventListenerWithKey(
                type, platform::events::ListenerKey::ofToken(++token),
                [this](platform::events::Event& event) { seen.push_back(event.type()); },
                setting::EventBusConstants::TOPIC_GAMEPLAY);
    }

    // Starting at 1000 instead of 0 shows that the wait runs from the requester's construction:
    // measured from zero, it would already be over after DELAY.
    platform::runtime::ManualClock clock{1000};
    std::shared_ptr<core::eventbus::EventBusProxy> bus =
        std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
    std::shared_ptr<AdNetwork> network = std::make_shared<AdNetwork>();
    std::vector<std::string> seen;
};

TEST_F(InterstitialAdRequesterTest, ARequestGetsThroughOnlyAfterMoreThanFourMinutes)
{
    InterstitialAdRequester requester(bus, clock, network, PUBLISHER_ID);
    EXPECT_EQ(network->publisherId(), PUBLISHER_ID);
    network->interstitial().scriptAvailable(true);

    // Exactly DELAY is still too early, and one unit more is enough. The refused attempt does not
    // restart the wait, or the next one would fail too.
    clock.advance(InterstitialAdRequester::DELAY);
    EXPECT_FALSE(requester.requestMidrollAd());
    EXPECT_TRUE(seen.empty());

    clock.advance(1);
    EXPECT_TRUE(requester.requestMidrollAd());
    EXPECT_EQ(seen, std::vector<std::string>{PAUSE});
    EXPECT_EQ(network->interstitial().shownCount(), 1);
    EXPECT_FALSE(requester.requestMidrollAd());  // the second press in a row

    // Play resumes when the ad closes, not when the request returns.
    network->interstitial().closeShown();
    EXPECT_EQ(seen, (std::vector<std::string>{PAUSE, RESUME}));
}

TEST_F(InterstitialAdRequesterTest, NoAdAvailableStillRestartsTheWait)
{
    InterstitialAdRequester requester(bus, clock, network, PUBLISHER_ID);
    // The wait is over but no ad is available yet. The pause event still goes out and the time of
    // the attempt is kept.
    clock.advance(InterstitialAdRequester::DELAY + 1);
    EXPECT_FALSE(requester.requestMidrollAd());
    EXPECT_EQ(seen, std::vector<std::string>{PAUSE});

    network->interstitial().scriptAvailable(true);
    // An ad is available by now, so this refusal can only come from the wait that the failed
    // attempt restarted.
    clock.advance(InterstitialAdRequester::DELAY);
    EXPECT_FALSE(requester.requestMidrollAd());
    clock.advance(1);
    EXPECT_TRUE(requester.requestMidrollAd());
}

TEST_F(InterstitialAdRequesterTest, HideOfEitherAdResumesAndOtherNoticesAreIgnored)
{
    InterstitialAdRequester requester(bus, clock, network, PUBLISHER_ID);
    // Sends every kind of notice through both ads. Only one kind may cause a resume, which makes
    // one event for each ad.
    for (const auto& notice : platform::ads::AdNotice::all()) {
        network->incentivized().dispatchEventWith(notice);
        network->interstitial().dispatchEventWith(notice);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{RESUME, RESUME}));
}

TEST_F(InterstitialAdRequesterTest, WithoutABusOrAPublisherIdNothingBreaks)
{
    {
        // With no bus the ad must still be shown and closed, just without any events.
        InterstitialAdRequester requester(nullptr, clock, network, PUBLISHER_ID);
        network->interstitial().scriptAvailable(true);
        clock.advance(InterstitialAdRequester::DELAY + 1);
        EXPECT_TRUE(requester.requestMidrollAd());
        network->interstitial().closeShown();
    }
    // An empty id, upper-case digits, half the length and plain text are each rejected, with one
    // trace line at construction.
    for (const char* id : {"", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef", "not an id"}) {
        auto fresh = std::make_shared<AdNetwork>();
        // The ad is available and the wait is over below, so the id is the only reason left for a
        // refusal.
        fresh->interstitial().scriptAvailable(true);
        support::base::TraceLines traces;
        InterstitialAdRequester requester(bus, clock, fresh, id);
        EXPECT_EQ(traces.lines.size(), 1u) << id;
        clock.advance(InterstitialAdRequester::DELAY + 1);
        EXPECT_FALSE(requester.requestMidrollAd()) << id;
        EXPECT_EQ(fresh->publisherId(), std::nullopt) << id;
        EXPECT_EQ(fresh->interstitial().shownCount(), 0) << id;
    }
    // Covers both halves: no bus means no events, and a rejected id refuses before the pause event
    // is sent.
    EXPECT_TRUE(seen.empty());
}

}  // namespace
