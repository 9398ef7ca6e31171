#pragma once

#include "utils/IRandom.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace support::game {

// Hands out the given numbers in turn, starting over after the last; 0 when given none.
class ScriptedRandom : public ::utils::IRandom {
public:
    ScriptedRandom(std::initializer_list<double> values = {}) : _values(values) {}

    void script(std::initializer_list<double> values) { _values = values, _next = 0; }
    double next() override { return _values.empty() ? 0 : _values[_next++ % _values.size()]; }
    std::size_t drawn() const { return _next; }

private:
    std::vector<double> _values;
    std::size_t _next = 0;
};

}  // namespace support::game
