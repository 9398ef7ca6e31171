/*
 * Writes one event as compact JSON; the ordered type keeps the keys in the order they are set.
 */
#include "core/analytic/GAEvent.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace core::analytic {

std::string GAEvent::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["category"] = _category;
    json["action"] = _action;
    json["label"] = _label ? nlohmann::ordered_json(*_label) : nlohmann::ordered_json(nullptr);
    // JSON has no infinity or not-a-number, so both become null.
    json["value"] = std::isfinite(_value) ? nlohmann::ordered_json(_value) : nlohmann::ordered_json(nullptr);
    // Invalid UTF-8 is replaced here, where the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace core::analytic
