/*
 * Writes JSON values as newline-ended lines and reads the first line back, refusing with a reason
 * when it does not parse. typed() wraps a value with its type name, and untyped() opens that
 * wrapper only for the same name.
 */
#include "trellan/analytics/sdk/impl/filesystem/ObjectSerializer.h"

#include "platform/storage/BoundedJson.h"

namespace trellan::analytics::sdk::impl::filesystem {

std::string ObjectSerializer::write(const Json& value)
{
    // dump escapes line breaks inside strings, so the one added here is the only one, and
    // readFirst can cut at it.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

ObjectSerializer::Json ObjectSerializer::typed(const std::string& type, Json value)
{
    Json object = Json::object();
    object[TYPE_KEY] = type;
    object[VALUE_KEY] = std::move(value);
    return object;
}

std::optional<ObjectSerializer::Json> ObjectSerializer::readFirst(std::string_view bytes, std::string& error)
{
    const auto end = bytes.find('\n');
    // Without a newline, end is npos and substr takes all the bytes, so an unterminated line is
    // still parsed.
    const std::string_view first = bytes.substr(0, end);
    try {
        return platform::storage::BoundedJson::parse<Json>(first);
    } catch (const Json::exception&) {
        error = first.empty() ? "the file holds no value" : "the file holds no readable value";
    } catch (const platform::storage::BoundedJson::TooDeep& tooDeep) {
        error = std::string("the file holds no readable value: ") + tooDeep.what();
    }
    return std::nullopt;
}

std::optional<ObjectSerializer::Json> ObjectSerializer::untyped(const Json& value, const std::string& type)
{
    // An extra member makes the object something else, so it is refused.
    if (!value.is_object() || value.size() != 2 || !value.contains(TYPE_KEY) || !value.contains(VALUE_KEY))
        return std::nullopt;
    if (value[TYPE_KEY] != type) return std::nullopt;
    return value[VALUE_KEY];
}

}  // namespace trellan::analytics::sdk::impl::filesystem
