#pragma once

#include "ui/adrequester/IAdRequester.h"

namespace app {

// The desktop has no ad network: no request ever shows an ad.
class NoAdRequester : public ui::adrequester::IAdRequester {
public:
    bool requestMidrollAd() override { return false; }
    void requestAdRefresh() override {}
};

}  // namespace app
