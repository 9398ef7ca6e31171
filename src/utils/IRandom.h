#pragma once

namespace utils {

// The one source of chance of the game: tile draws, blank letters, strategies, seed words.
class IRandom {
public:
    virtual ~IRandom() = default;

    // Uniform in [0, 1).
    virtual double next() = 0;

    // The integer part of count x next(): a uniform position among count.
    int nextIndex(int count)
    {
        const int index = static_cast<int>(count * next());
        return index < count ? index : count - 1;
    }
};

}  // namespace utils
