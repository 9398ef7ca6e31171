#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace core::analytic {

// Misuse of the analytics client; the message is optional.
class AnalyticsException : public std::runtime_error {
public:
    explicit AnalyticsException(std::optional<std::string> message = std::nullopt)
        : std::runtime_error(message.value_or("")), _message(std::move(message))
    {}

    const std::optional<std::string>& message() const { return _message; }

private:
    std::optional<std::string> _message;
};

}  // namespace core::analytic
