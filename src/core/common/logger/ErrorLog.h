#pragma once

#include <functional>
#include <string>

namespace core::common::logger {

// The one report of misuse and failed loads. Silent unless debugMode or callback is set:
// in debug mode a report throws; otherwise the callback receives the message and the call stack.
class ErrorLog {
public:
    static inline const std::string THIS_CLASS_HAS_ALREADY_BEEN_INITIALISED = "this class has already been initialised";
    static inline const std::string THIS_CLASS_HAS_ALREADY_BEEN_CREATED = "this class has already been created";

    static inline bool debugMode = false;
    static inline std::function<void(const std::string&)> callback;

    static void add(const std::string& message);
};

}  // namespace core::common::logger
