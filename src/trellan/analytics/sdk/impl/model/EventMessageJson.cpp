/*
 * Converts messages and batches to JSON and single messages back. Writing goes from toJson through
 * valueToJson for each payload value and ends in dump; reading runs in fromJson, which checks that
 * the members exist, then their kinds, then each payload value, and gives up at the first
 * mismatch. The two directions are not exact mirrors: a real 57.0 is written as 57 and comes back
 * as an integer, and a NaN comes back as null.
 */
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"

#include <cmath>
#include <limits>

namespace trellan::analytics::sdk::impl::model {

namespace {

using Json = EventMessageJson::Json;

Json optionalText(const std::optional<std::string>& text)
{
    return text ? Json(*text) : Json(nullptr);
}

Json realToJson(double value)
{
    // JSON has no text for NaN or infinity, so the value becomes null here, before the number
    // tests.
    if (!std::isfinite(value)) return nullptr;
    // Whole values inside the int64 range print as integers ("57", not "57.0").
    constexpr double int64Limit = 9223372036854775808.0;
    // The limit is 2^63, which a double holds exactly, unlike the int64 maximum. The strict
    // comparisons keep the cast defined: 1e19 is whole but stays a real, as does 2.5.
    if (std::trunc(value) == value && value > -int64Limit && value < int64Limit) return static_cast<int64_t>(value);
    return value;
}

bool readOptionalText(const Json& json, const char* key, std::optional<std::string>& out)
{
    // at() throws for an absent key, so fromJson must have checked the member names before this
    // runs. The same holds for readText.
    const auto& value = json.at(key);
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool readText(const Json& json, const char* key, std::string& out)
{
    const auto& value = json.at(key);
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

std::optional<PayloadValue> readValue(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null: return PayloadValue(nullptr);
    case Json::value_t::boolean: return PayloadValue(value.get<bool>());
    case Json::value_t::number_integer: return PayloadValue(value.get<int64_t>());
    // The parser hands non-negative integers over as unsigned, so an ordinary 57 arrives here and
    // becomes int64. 9223372036854775808 is one above the int64 maximum and becomes a double
    // instead of wrapping to a negative number; such large values can lose their last digits.
    case Json::value_t::number_unsigned: {
        const auto number = value.get<uint64_t>();
        if (number <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return PayloadValue(static_cast<int64_t>(number));
        return PayloadValue(static_cast<double>(number));
    }
    case Json::value_t::number_float: return PayloadValue(value.get<double>());
    case Json::value_t::string: return PayloadValue(value.get<std::string>());
    // Arrays and nested objects end here, which makes fromJson refuse the whole message.
    default: return std::nullopt;
    }
}

// The names fromJson requires. They must match the keys that toJson writes, or stored messages no
// longer load.
constexpr const char* MEMBERS[] = {"eventName", "eventId", "sentTime",  "appId",           "hostId",
                                   "SDK",       "payload", "eventTime", "createTimeNumber"};

}  // namespace

Json EventMessageJson::valueToJson(const PayloadValue& value)
{
    return std::visit(
        [](const auto& held) -> Json {
            using T = std::decay_t<decltype(held)>;
            // T is decayed because held is a const reference, which would never compare equal to
            // double. Only reals need special treatment; the other kinds convert directly.
            if constexpr (std::is_same_v<T, double>)
                return realToJson(held);
            else
                return held;
        },
        value);
}

Json EventMessageJson::toJson(const EventMessage& message)
{
    Json payload = Json::object();
    // The ordered Json type keeps insertion order, so payload keys are written in the order they
    // were first set.
    for (const auto& [key, value] : message.payload.entries()) payload[key] = valueToJson(value);
    Json json = Json::object();
    json["eventName"] = optionalText(message.eventName);
    json["eventId"] = optionalText(message.eventId);
    json["sentTime"] = optionalText(message.sentTime);
    json["appId"] = message.appId;
    json["hostId"] = message.hostId;
    json["SDK"] = message.SDK;
    json["payload"] = std::move(payload);
    json["eventTime"] = message.eventTime;
    json["createTimeNumber"] = message.createTimeNumber;
    return json;
}

Json EventMessageJson::toJson(const EventMessageBatch& batch)
{
    Json messages = Json::array();
    for (const auto& message : batch.eventMessages) messages.push_back(toJson(message));
    Json json = Json::object();
    json["eventMessages"] = std::move(messages);
    json["sentTime"] = optionalText(batch.sentTime);
    return json;
}

std::string EventMessageJson::dump(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string EventMessageJson::write(const EventMessage& message)
{
    return dump(toJson(message));
}

std::string EventMessageJson::write(const EventMessageBatch& batch)
{
    return dump(toJson(batch));
}

std::optional<EventMessage> EventMessageJson::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    // Presence is checked up front so that the at() calls below cannot throw. Further members are
    // ignored.
    for (const char* member : MEMBERS)
        if (!json.contains(member)) return std::nullopt;

    EventMessage message;
    if (!readOptionalText(json, "eventName", message.eventName) ||
        !readOptionalText(json, "eventId", message.eventId) || !readOptionalText(json, "sentTime", message.sentTime) ||
        !readText(json, "appId", message.appId) || !readText(json, "hostId", message.hostId) ||
        !readText(json, "SDK", message.SDK) || !readText(json, "eventTime", message.eventTime))
        return std::nullopt;

    const auto& created = json.at("createTimeNumber");
    // This test comes first because is_number_integer is also true for unsigned numbers, and get
    // would turn 9223372036854775808 into a negative time.
    if (created.is_number_unsigned() && created.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        return std::nullopt;
    if (!created.is_number_integer()) return std::nullopt;
    message.createTimeNumber = created.get<int64_t>();

    const auto& payload = json.at("payload");
    // A null payload is accepted and leaves the message's payload empty.
    if (payload.is_object()) {
        for (const auto& [key, value] : payload.items()) {
            auto read = readValue(value);
            if (!read) return std::nullopt;
            message.payload.set(key, std::move(*read));
        }
    } else if (!payload.is_null()) {
        return std::nullopt;
    }
    return message;
}

}  // namespace trellan::analytics::sdk::impl::model
