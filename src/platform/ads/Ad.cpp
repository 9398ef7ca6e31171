/*
 * Lets one showing run at a time: show counts and announces it only when available and idle,
 * closeShown ends and announces it.
 */
#include "platform/ads/Ad.h"

#include "platform/ads/AdNotice.h"

namespace platform::ads {

bool Ad::isAvailable(const std::string&) const
{
    return _available;
}

void Ad::show(const std::string&)
{
    if (!_available || _showing) return;
    _showing = true;
    ++_shownCount;
    dispatchEventWith(AdNotice::SHOW);
}

void Ad::closeShown()
{
    if (!_showing) return;
    _showing = false;
    dispatchEventWith(AdNotice::HIDE);
}

}  // namespace platform::ads
