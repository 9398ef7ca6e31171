/*
 * Draws doubles from a 64-bit Mersenne Twister, whose state advances with each call, shared
 * instance included.
 */
#include "utils/Random.h"

namespace utils {

Random::Random() : _engine(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : _engine(seed) {}

double Random::next()
{
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;  // 53 random bits, never 1
}

Random& Random::shared()
{
    static Random random;
    return random;
}

}  // namespace utils
