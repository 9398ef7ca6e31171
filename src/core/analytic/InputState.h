#pragma once

#include <string>

namespace core::analytic {

// The input kinds of the device as bits, with a name that lists them.
class InputState {
public:
    static InputState Undefined() { return InputState("Undefined", 0); }
    static InputState Mouse() { return InputState("Mouse", 1); }
    static InputState Touch() { return InputState("Touch", 2); }
    static InputState Keyboard() { return InputState("Keyboard", 4); }

    explicit InputState(std::string name, int value = 0) : _name(std::move(name)), _value(value) {}

    // Adds the other's bits and name when it brings a bit this one lacks.
    InputState& and_(const InputState& other)
    {
        if ((other._value & ~_value) != 0) {
            _value |= other._value;
            _name += "|" + other._name;
        }
        return *this;
    }

    const std::string& toString() const { return _name; }
    int toInt() const { return _value; }

private:
    std::string _name;
    int _value;
};

}  // namespace core::analytic
