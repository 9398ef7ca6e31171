#pragma once

#include "platform/ads/Ad.h"

#include <optional>
#include <string>

namespace platform::ads {

// The ad network layer: a start call with the publisher id, then an interstitial and an
// incentivized ad. Ours has no network behind it (see Ad).
class AdNetwork {
public:
    void start(const std::string& publisherId, int options);

    const std::optional<std::string>& publisherId() const { return _publisherId; }
    Ad& interstitial() { return _interstitial; }
    Ad& incentivized() { return _incentivized; }

private:
    std::optional<std::string> _publisherId;
    Ad _interstitial;
    Ad _incentivized;
};

}  // namespace platform::ads
