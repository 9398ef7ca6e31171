#pragma once

#include "trellan/analytics/sdk/impl/model/EventMessage.h"
#include "trellan/analytics/sdk/impl/model/EventMessageBatch.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace trellan::analytics::sdk::impl::model {

// The JSON of messages and batches. Writing never throws: invalid UTF-8 becomes U+FFFD, NaN and
// infinities become null, whole-valued reals are written as integers, and a field that holds
// none is written as null.
class EventMessageJson {
public:
    using Json = nlohmann::ordered_json;

    static Json toJson(const EventMessage& message);  // the nine members in declaration order
    static Json toJson(const EventMessageBatch& batch);
    static Json valueToJson(const PayloadValue& value);

    // Compact UTF-8 text, as it goes on the wire.
    static std::string write(const EventMessage& message);
    static std::string write(const EventMessageBatch& batch);
    static std::string dump(const Json& json);

    // A message read back from JSON; none unless it is an object with all nine members of the
    // right kinds and a payload of plain values.
    static std::optional<EventMessage> fromJson(const Json& json);
};

}  // namespace trellan::analytics::sdk::impl::model
