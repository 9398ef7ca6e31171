#include "trellan/analytics/sdk/impl/validation/SilentValidationQueue.h"

#include "platform/runtime/Trace.h"

namespace trellan::analytics::sdk::impl::validation {

void SilentValidationQueue::enqueue(queue::MessagePtr message)
{
    try {
        assertIsValid(*message);
        ValidatorBase::enqueue(std::move(message));
    } catch (const std::exception& e) {
        platform::runtime::traceLine(std::string("SilentValidationQueue => enqueue :: ") + e.what());
    }
}

}  // namespace trellan::analytics::sdk::impl::validation
