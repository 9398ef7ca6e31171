#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string_view>

namespace platform::storage {

// JSON from outside bytes, refused when it nests deeper than any of our files do: the JSON
// library copies, compares and writes values recursively, so a deep enough file would overflow
// the stack wherever it is next used.
class BoundedJson {
public:
    static constexpr int MAX_DEPTH = 64;  // objects and arrays inside each other

    // Thrown for text that nests deeper than MAX_DEPTH.
    class TooDeep : public std::invalid_argument {
    public:
        TooDeep();
    };

    // Throws Json::parse_error for text that is not JSON, TooDeep for text too deep. Parsing
    // stops at the first level too deep, so a huge file costs no more than its first part.
    template <class Json = nlohmann::json>
    static Json parse(std::string_view text)
    {
        using Event = typename Json::parse_event_t;
        // depth counts the containers around the one that starts: the outermost starts at 0.
        return Json::parse(text, [](int depth, Event event, Json&) {
            if ((event == Event::object_start || event == Event::array_start) && depth >= MAX_DEPTH) throw TooDeep();
            return true;
        });
    }
};

}  // namespace platform::storage
