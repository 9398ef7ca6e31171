#pragma once

#include <optional>
#include <string>

namespace support::screens {

// Small layouts with the element names and places the screens need, for a game tree that
// has no layout of that path yet.
std::optional<std::string> standInLayout(const std::string& path);

}  // namespace support::screens
