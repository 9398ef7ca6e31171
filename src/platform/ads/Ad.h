#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace platform::ads {

// One ad placement kind (interstitial or incentivized). The desktop has no ad network, so an ad
// is never available unless a test scripts one; its notices (AdNotice) are events on it.
class Ad : public events::EventDispatcher {
public:
    bool isAvailable(const std::string& tag = {}) const;
    // Shows the ad when one is available: "show" now, "hide" when closeShown() is called.
    void show(const std::string& tag = {});

    int shownCount() const { return _shownCount; }

    // For tests: what isAvailable answers, and the close of a shown ad.
    void scriptAvailable(bool available) { _available = available; }
    void closeShown();

private:
    bool _available = false;
    bool _showing = false;
    int _shownCount = 0;
};

}  // namespace platform::ads
