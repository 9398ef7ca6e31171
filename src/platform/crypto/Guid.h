#pragma once

#include <string>

namespace platform::crypto {

// Unique ids of 36 characters, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (random, version 4).
class Guid {
public:
    static std::string create();
};

}  // namespace platform::crypto
