#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace trellan::analytics::sdk::impl::filesystem {

// The object serialisation of the client's files: one compact JSON value per line, written one
// after the other; only the first is ever read back. A typed object names its type under "$type".
class ObjectSerializer {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* TYPE_KEY = "$type";
    static constexpr const char* VALUE_KEY = "value";

    static std::string write(const Json& value);  // one line, never throws
    static Json typed(const std::string& type, Json value);

    // The first value of the bytes, or none (with the reason) when it is not readable JSON.
    static std::optional<Json> readFirst(std::string_view bytes, std::string& error);
    // The value of a typed object of that type, or none.
    static std::optional<Json> untyped(const Json& value, const std::string& type);
};

}  // namespace trellan::analytics::sdk::impl::filesystem
