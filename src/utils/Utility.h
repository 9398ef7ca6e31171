#pragma once

namespace utils {

// Tile ids: one sequence for the whole run, shared by the rack and the board cells, so no two
// tiles ever carry the same id.
class Utility {
public:
    // 0, 1, 2, ... in call order.
    static int generateUniqueId();
};

}  // namespace utils
