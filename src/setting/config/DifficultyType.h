#pragma once

namespace setting::config {

// The difficulty everywhere: controller, saved game, screens and the keys built from it.
class DifficultyType {
public:
    static constexpr int NONE = 0;  // practice, no opponent
    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HARD = 3;
};

}  // namespace setting::config
