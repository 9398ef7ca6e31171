/*
 * Stores the publisher id, which reads as an empty optional until then.
 */
#include "platform/ads/AdNetwork.h"

namespace platform::ads {

void AdNetwork::start(const std::string& publisherId, int)
{
    _publisherId = publisherId;
}

}  // namespace platform::ads
