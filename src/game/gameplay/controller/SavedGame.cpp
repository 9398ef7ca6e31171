/*
 * Turns a game position into one JSON text and back, accepting only a text that adds up to a full
 * set of tiles. Writing joins ready-made JSON pieces; reading parses the text once and hands the
 * root to small helpers, each checking one member. A helper that fails puts its reason in why and
 * returns false, which ends the read at once. The tile count comes last because it needs the
 * board, the fund and the racks together. The board itself is only checked and counted here, then
 * passed on as JSON.
 */
#include "game/gameplay/controller/SavedGame.h"

#include "setting/config/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace game::gameplay::controller {

namespace {

using nlohmann::json;

// Far deeper than any saved game; a hostile text nested deeper would exhaust the stack when
// copied or written out.
constexpr int MAX_DEPTH = 8;
// No game of 100 tiles comes near it, and later moves add to it without overflowing.
constexpr double MAX_SCORE = 1000000;

bool isLetter(const std::string& tile)
{
    // Plain range comparison keeps the test to lower-case a to z and independent of the locale.
    return tile.size() == 1 && tile[0] >= 'a' && tile[0] <= 'z';
}

// Appends to tiles and stops at the first bad entry, so after a failure the list may be partly
// filled. "*" passes here, in the fund and the racks, but not on the board, where only letters
// count.
bool readTiles(const json& holder, const char* member, std::vector<std::string>& tiles, std::string& why)
{
    const auto found = holder.find(member);
    if (found == holder.end() || !found->is_array()) {
        why = std::string("\"") + member + "\" is not a list of tiles";
        return false;
    }
    for (const json& tile : *found) {
        // The string test must come first: get_ref throws on a value of another type.
        if (!tile.is_string() ||
            !(isLetter(tile.get_ref<const std::string&>()) || tile.get_ref<const std::string&>() == "*")) {
            why = std::string("\"") + member + "\" holds " + tile.dump() + ", which is no tile";
            return false;
        }
        tiles.push_back(tile.get<std::string>());
    }
    return true;
}

bool readScore(const json& side, int& score, std::string& why)
{
    const auto found = side.find("score");
    // A number stored as 12.0 passes and 12.5 does not. Testing for finite and in range before the
    // cast below matters, since casting a double outside the range of int is undefined.
    const bool whole = found != side.end() && found->is_number() && std::isfinite(found->get<double>()) &&
                       std::floor(found->get<double>()) == found->get<double>() && found->get<double>() >= 0 &&
                       found->get<double>() <= MAX_SCORE;
    if (!whole) {
        why = "a score is not a whole number from 0 to a million";
        return false;
    }
    score = static_cast<int>(found->get<double>());
    return true;
}

// Reads one player's score and rack. The size limit is checked after the tiles are read, so a bad
// tile is reported before an overfull rack.
bool readSide(const json& root, const char* member, int& score, std::vector<std::string>& bag, std::string& why)
{
    const auto side = root.find(member);
    if (side == root.end() || !side->is_object()) {
        why = std::string("no \"") + member + "\" member";
        return false;
    }
    if (!readScore(*side, score, why) || !readTiles(*side, "bag", bag, why)) return false;
    if (static_cast<int>(bag.size()) > SavedGame::MAX_RACK) {
        why = std::string("the \"") + member + "\" rack holds more than six tiles";
        return false;
    }
    return true;
}

bool readDifficulty(const json& root, int& difficulty, std::string& why)
{
    const auto found = root.find("difficulty");
    // Takes the quoted digit that write produces as well as a bare integer. "2" gives '2' - '0' =
    // 2, while "x" gives 72 and fails the range check below, as does the -1 set for a missing or
    // unsuitable member.
    if (found != root.end() && found->is_string() && found->get_ref<const std::string&>().size() == 1)
        difficulty = found->get_ref<const std::string&>()[0] - '0';
    else if (found != root.end() && found->is_number_integer())
        difficulty = found->get<int>();
    else
        difficulty = -1;
    if (difficulty < 0 || difficulty > 3) {
        why = "the difficulty is not 0 to 3";
        return false;
    }
    return true;
}

// The letters the grid will take from the stored board, counted; false for a letter that is
// no letter.
bool countBoardLetters(const json& board, int& count, std::string& why)
{
    if (!board.is_array()) {
        why = "\"board\" is not a list of rows";
        return false;
    }
    count = 0;
    // Rows and columns beyond the grid are ignored, so their letters do not count towards the
    // total; a shorter board is accepted.
    const std::size_t rows = std::min<std::size_t>(board.size(), setting::config::GameSettings::ROWS);
    for (std::size_t row = 0; row < rows; ++row) {
        if (!board[row].is_array()) continue;
        const std::size_t columns = std::min<std::size_t>(board[row].size(), setting::config::GameSettings::COLUMNS);
        for (std::size_t column = 0; column < columns; ++column) {
            const json& cell = board[row][column];
            if (!cell.is_object()) continue;
            const auto value = cell.find("value");
            // A cell without a non-empty string value counts as empty, not as an error.
            if (value == cell.end() || !value->is_string() || value->get_ref<const std::string&>().empty()) continue;
            if (!isLetter(value->get_ref<const std::string&>())) {
                why = "the board holds " + value->dump() + ", which is no letter";
                return false;
            }
            ++count;
        }
    }
    return true;
}

}  // namespace

std::string SavedGame::write(const std::string& user, const std::optional<std::string>& opponent,
                             const std::string& fund, const std::string& board, int difficulty)
{
    // The pieces go in unescaped, so each must be valid JSON by itself. The uneven spaces around
    // the colons belong to the stored bytes: tidying them would change the text for an unchanged
    // position.
    std::string text = "{\"user\":" + user + ",";
    if (opponent) text += "\"opponent\" :" + *opponent + ",";
    text += "\"fund\" :" + fund + ",";
    text += "\"board\" :" + board + ",";
    text += "\"difficulty\":\"" + std::to_string(difficulty) + "\"}";
    return text;
}

std::optional<SavedGame> SavedGame::read(const std::string& text, std::string& why)
{
    bool tooDeep = false;
    const auto depthCheck = [&tooDeep](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        // Returning false makes the parser drop the value. Once tooDeep is set it stays set, so
        // everything after that is dropped too and no deep tree is built.
        return !tooDeep;
    };
    // The last argument turns off exceptions: malformed text comes back as a discarded value,
    // tested below.
    const json root = json::parse(text, depthCheck, false);
    if (tooDeep) {
        why = "the text nests deeper than a saved game";
        return std::nullopt;
    }
    if (root.is_discarded() || !root.is_object()) {
        why = "the text is no JSON object";
        return std::nullopt;
    }
    SavedGame game;
    const auto board = root.find("board");
    if (board == root.end()) {
        why = "no \"board\" member";
        return std::nullopt;
    }
    int boardLetters = 0;
    // Evaluated left to right and stopped at the first failure, so why holds the reason of the
    // earliest check that failed. The difficulty must be known before the opponent's side is
    // looked at.
    if (!countBoardLetters(*board, boardLetters, why) || !readTiles(root, "fund", game.fund, why) ||
        !readSide(root, "user", game.userScore, game.userBag, why) || !readDifficulty(root, game.difficulty, why))
        return std::nullopt;
    // A practice game ignores any opponent member.
    if (game.difficulty != 0 && !readSide(root, "opponent", game.opponentScore, game.opponentBag, why))
        return std::nullopt;
    // For example, 30 letters on the board, 58 in the fund and two racks of 6 make 100. In
    // practice the opponent's rack stays empty and adds 0, so the same board and user rack need 64
    // in the fund.
    const std::size_t tiles = boardLetters + game.fund.size() + game.userBag.size() + game.opponentBag.size();
    if (tiles != TOTAL_TILES) {
        why = "it holds " + std::to_string(tiles) + " tiles, not " + std::to_string(TOTAL_TILES);
        return std::nullopt;
    }
    game.board = *board;
    return game;
}

}  // namespace game::gameplay::controller
