#pragma once

#include "core/analytic/EnumBase.h"

#include <string>

namespace core::analytic {

// The input kinds of the device as bits, with a name that lists them. Open: values are made freely.
class InputState : public EnumBase {
public:
    static InputState Undefined() { return InputState("Undefined", 0); }
    static InputState Mouse() { return InputState("Mouse", 1); }
    static InputState Touch() { return InputState("Touch", 2); }
    static InputState Keyboard() { return InputState("Keyboard", 4); }

    explicit InputState(std::string name, int number = 0) : EnumBase(std::move(name), number) {}

    // Adds the other's bits and name when it brings a bit this one lacks.
    InputState& and_(const InputState& other)
    {
        if ((other._int & ~_int) != 0) {
            _int |= other._int;
            _string += "|" + other._string;
        }
        return *this;
    }
};

}  // namespace core::analytic
