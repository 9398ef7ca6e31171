#pragma once

#include <string>

namespace core::analytic {

// A named, numbered value of the client's open enumerations; only the name goes on the wire.
// The closed ones (EndState, Gender, ...) are enum classes, so no further value can be made.
class EnumBase {
public:
    const std::string& toString() const { return _string; }
    int toInt() const { return _int; }

    bool operator==(const EnumBase& other) const { return _string == other._string && _int == other._int; }

protected:
    explicit EnumBase(std::string name, int number = 0) : _string(std::move(name)), _int(number) {}

    std::string _string;
    int _int;
};

}  // namespace core::analytic
