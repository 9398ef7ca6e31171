#pragma once

#include <stdexcept>
#include <string>

namespace platform::skeletal {

// Skeleton data that does not describe a skeleton.
class SkeletalDataError : public std::runtime_error {
public:
    explicit SkeletalDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::skeletal
