#pragma once

#include "trellan/analytics/sdk/impl/validation/ValidatorBase.h"

namespace trellan::analytics::sdk::impl::validation {

// An invalid message is refused with its error, thrown to whoever enqueued it.
class BreakingValidationQueue : public ValidatorBase {
public:
    using ValidatorBase::ValidatorBase;

    void enqueue(queue::MessagePtr message) override
    {
        assertIsValid(*message);
        ValidatorBase::enqueue(std::move(message));
    }
};

}  // namespace trellan::analytics::sdk::impl::validation
