/*
 * Passes the end of each web-analytics hit on to listeners, which is how GAVelTracker learns that
 * it can stop listening.
 */
#include "trellan/analytics/ga/VelHitRequest.h"

#include "platform/base/Trace.h"

#include <nlohmann/json.hpp>

namespace trellan::analytics::ga {

using platform::webanalytics::HitRequest;

void VelHitRequest::onComplete()
{
    HitRequest::onComplete();
    // Parentheses matter: braces could wrap the parameters in a one-element array. The replace
    // handler below keeps invalid UTF-8 from making dump throw.
    const nlohmann::json parameters(this->parameters());
    platform::base::traceLine("VelHitRequest sended ::" +
                              parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    _events.dispatchEventWith(COMPLETE);
}

void VelHitRequest::onIoError()
{
    HitRequest::onIoError();
    _events.dispatchEventWith(IO_ERROR);
}

void VelHitRequest::onSecurityError()
{
    HitRequest::onSecurityError();
    _events.dispatchEventWith(SECURITY_ERROR);
}

}  // namespace trellan::analytics::ga
