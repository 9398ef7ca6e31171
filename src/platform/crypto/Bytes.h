#pragma once

#include <cstdint>
#include <vector>

namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;

}  // namespace platform::crypto
