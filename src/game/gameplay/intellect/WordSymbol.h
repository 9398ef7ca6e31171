#pragma once

#include <string>

namespace game::gameplay::intellect {

// One letter of a word and its position in the word, from 0.
struct WordSymbol {
    std::string value;
    int index = 0;

    bool operator==(const WordSymbol&) const = default;
};

}  // namespace game::gameplay::intellect
