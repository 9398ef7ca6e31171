/*
 * Asks the board to check the tiles laid this turn, records the verdict in _turn and adds the
 * words' costs to the score when the move is accepted. A refused move still refills _turn, but
 * leaves the score and the pass mark as they were.
 */
#include "game/gameplay/Player.h"

#include <nlohmann/json.hpp>

namespace game::gameplay {

using intellect::BoardValidationProblem;

Player::Player(bag::SymbolsBag& bag, board::IBoard& board, int initialScore)
    : _bag(bag), _board(board), _score(initialScore)
{}

const PlayerTurnResult& Player::turn()
{
    const intellect::BoardValidationResult result = _board.submitPlayerSymbols();
    // Read before the costs are added: a first move worth 12 must still count as the first.
    const bool firstTime = _score == 0;
    _numRequiredSymbols = BAG_LENGTH - numSymbols();
    _turn.initialize(result.correctWords(), result.incorrectWords(), result.problemType(), firstTime,
                     result.isOverlapBoardCenter());
    // Only the first scoring move may stand alone on the board, and it must cover the centre.
    const bool accepted = result.problemType() == BoardValidationProblem::NONE ||
                          (firstTime && result.isOverlapBoardCenter() &&
                           result.problemType() == BoardValidationProblem::NO_PERMANENT_SYMBOLS);
    if (result.isCorrectWord() && accepted) {
        for (const auto& word : result.correctWords()) _score += word.cost();
        _passed = false;
    }
    return _turn;
}

void Player::refillBagWith(const std::optional<std::vector<std::string>>& symbols)
{
    _bag.addNewSymbols(symbols);
    // Counted after the bag has taken the symbols, so the number reflects what is still lacking.
    _numRequiredSymbols = BAG_LENGTH - numSymbols();
}

void Player::reset()
{
    _score = 0;
    _passed = false;
    // Asks for a full rack without touching the bag, which the player does not own.
    _numRequiredSymbols = BAG_LENGTH;
}

std::string Player::serializeToJSON() const
{
    return nlohmann::ordered_json{{"score", _score}, {"bag", _bag.symbols()}}.dump();
}

}  // namespace game::gameplay
