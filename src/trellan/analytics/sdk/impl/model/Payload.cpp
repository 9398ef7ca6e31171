/*
 * Keeps the entries in a vector searched from the front, which preserves their order at the price
 * of a linear lookup.
 */
#include "trellan/analytics/sdk/impl/model/Payload.h"

#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"

#include <algorithm>

namespace trellan::analytics::sdk::impl::model {

void Payload::set(const std::string& key, PayloadValue value)
{
    auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.first == key; });
    if (found != _entries.end())
        found->second = std::move(value);
    else
        _entries.emplace_back(key, std::move(value));
}

const PayloadValue* Payload::find(const std::string& key) const
{
    auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.first == key; });
    // The pointer leads into the vector, so setting a new key later can leave it dangling.
    return found == _entries.end() ? nullptr : &found->second;
}

std::string Payload::textOf(const PayloadValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Texts have returned above because dump would put them in quotes. A real 57.0 prints as 57.
    return EventMessageJson::valueToJson(value).dump();
}

}  // namespace trellan::analytics::sdk::impl::model
