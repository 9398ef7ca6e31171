#pragma once

#include "utils/IRandom.h"

#include <cstdint>
#include <random>

namespace utils {

class Random : public IRandom {
public:
    Random();                             // seeded from the OS
    explicit Random(std::uint64_t seed);  // the same numbers every run

    double next() override;

    // The game's source, seeded from the OS once.
    static Random& shared();

private:
    std::mt19937_64 _engine;
};

}  // namespace utils
