#pragma once

#include <stdexcept>
#include <string>

namespace platform::base {

// The runtime's error: a message and a numeric id. Typed errors of the framework derive from it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int errorID = 0) : std::runtime_error(message), _errorID(errorID) {}

    std::string message() const { return what(); }
    int errorID() const { return _errorID; }

private:
    int _errorID;
};

}  // namespace platform::base
