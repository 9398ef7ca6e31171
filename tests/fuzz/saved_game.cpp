// Saved games: any text must be refused or restore a position that holds exactly 100 tiles,
// the grid taking the same letters the check counted.
#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/controller/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using game::gameplay::controller::SavedGame;
    std::string why;
    const auto game = SavedGame::read(std::string(reinterpret_cast<const char*>(data), size), why);
    if (!game) return 0;
    game::gameplay::board::BoardData board(13, 13, nullptr, game->board);
    std::size_t tiles = game->fund.size() + game->userBag.size() + game->opponentBag.size();
    for (const auto& row : board.tiles())
        for (const auto& cell : row)
            if (cell.hasSymbol()) {
                const std::string& letter = cell.symbol();
                if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z') std::abort();
                ++tiles;
            }
    if (tiles != SavedGame::TOTAL_TILES || game->difficulty < 0 || game->difficulty > 3 || game->userScore < 0 ||
        game->opponentScore < 0 || game->userBag.size() > 6 || game->opponentBag.size() > 6)
        std::abort();
    return 0;
}
