/*
 * Connects the player interface to a bag and a board that live elsewhere: turn() judges the
 * board's tiles, and refillBagWith() passes new letters to the bag.
 */
#pragma once

#include "game/gameplay/IPlayer.h"
#include "game/gameplay/bag/SymbolsBag.h"
#include "game/gameplay/board/IBoard.h"

namespace game::gameplay {

// The human player: turns the tiles put down this turn into a checked and priced move.
class Player : public IPlayer {
public:
    Player(bag::SymbolsBag& bag, board::IBoard& board, int initialScore);

    const PlayerTurnResult& lastTurnResult() const override { return _turn; }
    const PlayerTurnResult& turn() override;
    void refillBagWith(const std::optional<std::vector<std::string>>& symbols) override;
    int numRequiredSymbols() const override { return _numRequiredSymbols; }
    int numSymbols() const override { return static_cast<int>(_bag.symbols().size()); }
    int score() const override { return _score; }
    void destroy() override {}
    void reset() override;
    bool passed() const override { return _passed; }
    std::string serializeToJSON() const override;
    void setPassed(bool passed) override { _passed = passed; }

private:
    // Both are held by reference, so they must outlive the player.
    bag::SymbolsBag& _bag;
    board::IBoard& _board;
    int _score;
    bool _passed = false;
    PlayerTurnResult _turn;
    // A stored count, not a live one: it changes in turn(), refillBagWith() and reset(), and stays
    // 0 until one of them runs.
    int _numRequiredSymbols = 0;
};

}  // namespace game::gameplay
