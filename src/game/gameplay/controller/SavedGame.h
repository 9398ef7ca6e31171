#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game::gameplay::controller {

// An unfinished game as the store keeps it: one JSON text, written piece by piece so that the
// same position always gives the same bytes; read back from any JSON with the same members.
class SavedGame {
public:
    static constexpr int TOTAL_TILES = 100;
    static constexpr int MAX_RACK = 6;

    // Each piece is compact JSON already; no opponent piece in practice.
    static std::string write(const std::string& user, const std::optional<std::string>& opponent,
                             const std::string& fund, const std::string& board, int difficulty);
    // None, with the reason in why, when the text is no JSON, lacks a member or does not hold a
    // playable position (stray tiles, an overfull rack, a tile count other than 100).
    static std::optional<SavedGame> read(const std::string& text, std::string& why);

    nlohmann::json board;  // as stored; the grid reads it
    std::vector<std::string> fund;
    int difficulty = 0;
    int userScore = 0;
    std::vector<std::string> userBag;
    int opponentScore = 0;  // no opponent in practice
    std::vector<std::string> opponentBag;
};

}  // namespace game::gameplay::controller
