#pragma once

#include <limits>
#include <optional>
#include <string>

namespace core::analytic {

// One web-analytics event; value is not-a-number when none is given.
class GAEvent {
public:
    GAEvent(std::string category, std::string action, std::optional<std::string> label = std::nullopt,
            double value = std::numeric_limits<double>::quiet_NaN())
        : _category(std::move(category)), _action(std::move(action)), _label(std::move(label)), _value(value)
    {}

    const std::string& category() const { return _category; }
    const std::string& action() const { return _action; }
    const std::optional<std::string>& label() const { return _label; }
    double value() const { return _value; }

    // {"category":…,"action":…,"label":…,"value":…}, a missing label or value as null.
    std::string toJson() const;

private:
    std::string _category;
    std::string _action;
    std::optional<std::string> _label;
    double _value;
};

}  // namespace core::analytic
