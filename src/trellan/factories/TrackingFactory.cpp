/*
 * Builds a new game sender for each call, all sharing the factory's tracker, which may be null.
 */
#include "trellan/factories/TrackingFactory.h"

#include "trellan/sender/HttpEventSender.h"

namespace trellan::factories {

std::shared_ptr<analytics::sdk::api::IEventSender> TrackingFactory::makeSender(const std::string& baseAddress) const
{
    return std::make_shared<sender::HttpEventSender>(baseAddress, _gaTracker);
}

}  // namespace trellan::factories
