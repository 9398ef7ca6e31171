#pragma once

#include "game/gameplay/bag/SymbolsCommonFund.h"
#include "game/gameplay/controller/SavedGame.h"
#include "support/game/GameFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace support::game {

// A saved game made for a test. Without a fund given, the fund is the rest of the full fund;
// with one given, "q" tiles fill the top rows to make 100 tiles, away from the test's words.
struct GameplayPosition {
    struct Letters {
        int row;
        int column;
        std::string letters;  // along the row
        std::string owner;    // "" for none
    };

    int difficulty = 1;
    int userScore = 10;
    int opponentScore = 10;
    std::vector<std::string> userBag;
    std::vector<std::string> opponentBag = {"q", "q", "q", "q", "q", "q"};
    std::optional<std::vector<std::string>> fund;
    std::vector<Letters> board;

    std::string text() const
    {
        nlohmann::json rows = nlohmann::json::array();
        for (int row = 0; row < 13; ++row) rows.push_back(nlohmann::json::array());
        std::vector<std::string> used = userBag;
        if (difficulty != 0) used.insert(used.end(), opponentBag.begin(), opponentBag.end());
        for (const auto& word : board)
            for (std::size_t i = 0; i < word.letters.size(); ++i) {
                set(rows, word.row, word.column + static_cast<int>(i), std::string(1, word.letters[i]), word.owner);
                used.push_back(std::string(1, word.letters[i]));
            }
        std::vector<std::string> tiles;
        if (fund) {
            tiles = *fund;
            const int filler =
                ::game::gameplay::controller::SavedGame::TOTAL_TILES - static_cast<int>(used.size() + tiles.size());
            for (int i = 0; i < filler; ++i) set(rows, i / 13, i % 13, "q", "");
        } else {
            tiles = ::game::gameplay::bag::SymbolsCommonFund(support::game::shippedSettings().bag()).symbols();
            // A tile the full fund has too few of stands in for another one.
            for (const auto& tile : used) {
                const auto found = std::find(tiles.begin(), tiles.end(), tile);
                tiles.erase(found != tiles.end() ? found : tiles.end() - 1);
            }
        }
        nlohmann::json game{{"user", {{"score", userScore}, {"bag", userBag}}},
                            {"fund", tiles},
                            {"board", rows},
                            {"difficulty", std::to_string(difficulty)}};
        if (difficulty != 0) game["opponent"] = {{"score", opponentScore}, {"bag", opponentBag}};
        return game.dump();
    }

private:
    static void set(nlohmann::json& rows, int row, int column, const std::string& letter, const std::string& owner)
    {
        auto& cells = rows[row];
        while (static_cast<int>(cells.size()) <= column) cells.push_back(nullptr);
        cells[column] = {{"value", letter}};
        if (!owner.empty()) cells[column]["owner"] = owner;
    }
};

}  // namespace support::game
