#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace core::analytic {

// One named value of an analytics payload, as its JSON carries it: null, a Boolean, a whole
// number, a real or a text.
using PayloadValue = std::variant<std::nullptr_t, bool, int64_t, double, std::string>;

}  // namespace core::analytic
