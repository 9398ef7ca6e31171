#pragma once

#include "trellan/analytics/sdk/impl/validation/ValidatorBase.h"

namespace trellan::analytics::sdk::impl::validation {

// An invalid message, or one the queue behind refuses, is dropped with a trace line.
class SilentValidationQueue : public ValidatorBase {
public:
    using ValidatorBase::ValidatorBase;

    void enqueue(queue::MessagePtr message) override;
};

}  // namespace trellan::analytics::sdk::impl::validation
