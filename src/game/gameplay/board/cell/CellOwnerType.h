#pragma once

#include <string>

namespace game::gameplay::board::cell {

// Who laid a restored cell's letter; carried from the saved game to the board.
class CellOwnerType {
public:
    static inline const std::string NONE = "none";
    static inline const std::string OPPONENT = "opponent";
    static inline const std::string USER = "user";

    static bool exist(const std::string& type) { return type == NONE || type == OPPONENT || type == USER; }
};

}  // namespace game::gameplay::board::cell
