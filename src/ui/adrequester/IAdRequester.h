#pragma once

namespace ui::adrequester {

// Interstitial ads at moments the game screen chooses, at most once every four minutes.
class IAdRequester {
public:
    virtual ~IAdRequester() = default;

    // True when an ad was shown.
    virtual bool requestMidrollAd() = 0;
    virtual void requestAdRefresh() = 0;
};

}  // namespace ui::adrequester
