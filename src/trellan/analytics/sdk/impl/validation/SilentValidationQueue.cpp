/*
 * The try spans both the check and the forwarding, so any std::exception from either ends here and
 * the caller cannot tell a dropped message from a queued one.
 */
#include "trellan/analytics/sdk/impl/validation/SilentValidationQueue.h"

#include "platform/base/Trace.h"

namespace trellan::analytics::sdk::impl::validation {

void SilentValidationQueue::enqueue(queue::MessagePtr message)
{
    try {
        assertIsValid(*message);
        ValidatorBase::enqueue(std::move(message));
    } catch (const std::exception& e) {
        platform::base::traceLine(std::string("SilentValidationQueue => enqueue :: ") + e.what());
    }
}

}  // namespace trellan::analytics::sdk::impl::validation
