#include "platform/storage/BoundedJson.h"

#include <string>

namespace platform::storage {

BoundedJson::TooDeep::TooDeep()
    : std::invalid_argument("the JSON nests deeper than " + std::to_string(MAX_DEPTH) + " levels")
{}

nlohmann::json BoundedJson::parse(std::string_view text)
{
    using Event = nlohmann::json::parse_event_t;
    // depth counts the containers around the one that starts, so the outermost one starts at 0.
    return nlohmann::json::parse(text, [](int depth, Event event, nlohmann::json&) {
        if ((event == Event::object_start || event == Event::array_start) && depth >= MAX_DEPTH) throw TooDeep();
        return true;
    });
}

}  // namespace platform::storage
