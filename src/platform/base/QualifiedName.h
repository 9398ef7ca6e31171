#pragma once

#include <string>
#include <string_view>

namespace platform::base {

// "core::fsm::IFSMFactory" for core::fsm::IFSMFactory: the same text at every use in a run.
template <typename T>
const std::string& qualifiedName()
{
    // Read in the function itself: inside a lambda the signature does not spell out T.
    static const std::string name = [](std::string_view f) {
        const std::string_view key = "T = ";
        auto start = f.find(key) + key.size();
        auto end = f.find_first_of(";]", start);
        return std::string(f.substr(start, end - start));
    }(__PRETTY_FUNCTION__);
    return name;
}

}  // namespace platform::base
