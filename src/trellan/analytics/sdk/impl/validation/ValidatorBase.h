#pragma once

#include "core/analytic/Settings.h"
#include "trellan/analytics/sdk/impl/queue/PersistentQueueProxy.h"

#include <string>

namespace trellan::analytics::sdk::impl::validation {

// The checks in front of a queue. Lengths count UTF-16 code units; a value is measured by its
// printed text (true counts 4) and null always passes. The first failed check throws
// std::invalid_argument with its message.
class ValidatorBase : public queue::PersistentQueueProxy {
public:
    ValidatorBase(std::shared_ptr<queue::IPersistentQueue> persistentQueue, const core::analytic::Settings& settings)
        : PersistentQueueProxy(std::move(persistentQueue)), _settings(settings)
    {}

    static void assertKeyNotNull(const std::string& key);

protected:
    void assertIsValid(const model::EventMessage& message) const;

private:
    void assertValidPayloadValue(const std::string& key, const model::PayloadValue& value) const;
    void assertKeyLengthLimit(const std::string& key) const;
    void assertValueLengthLimit(const std::string& key, const std::string& value) const;
    void assertValidPayloadValues(const model::Payload& payload) const;
    void assertValidEventName(const std::optional<std::string>& eventName) const;

    core::analytic::Settings _settings;
};

}  // namespace trellan::analytics::sdk::impl::validation
