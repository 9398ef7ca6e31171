/*
 * Stores a hit as both the latest and the newest in the history.
 */
#include "platform/webanalytics/HitRequest.h"

namespace platform::webanalytics {

void HitRequest::send(const Parameters& parameters)
{
    _parameters = parameters;
    _sent.push_back(parameters);
    // Comes last, so an override already finds the hit in parameters() and sent().
    onComplete();
}

}  // namespace platform::webanalytics
