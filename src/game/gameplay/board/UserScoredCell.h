#pragma once

#include <map>

namespace game::gameplay::board {

// One cell of the live score preview: its points over every counted run through it, and whether
// a word or a letter multiplier took part.
struct UserScoredCell {
    int score = 0;
    bool red = false;
    bool blue = false;

    bool operator==(const UserScoredCell&) const = default;
};

// The preview by [row][column]; a row is present only when one of its cells is scored.
using UserScorePlan = std::map<int, std::map<int, UserScoredCell>>;

}  // namespace game::gameplay::board
