#pragma once

#include "core/game/gameobject/IGameObject.h"

namespace setting::config {
class GameSettings;
}  // namespace setting::config

namespace game::gameplay {
namespace bag {
class SymbolsBag;
}  // namespace bag
namespace board {
class Board;
}  // namespace board
namespace intellect {
class IWordsDictionary;
}  // namespace intellect
}  // namespace game::gameplay

namespace game::gameplay::controller {

// What the screens may ask of the game: the player's actions, the game's start, and what the
// buttons and labels show.
class IGameplayController : public core::game::gameobject::IGameObject {
public:
    virtual void startGame() = 0;
    virtual void pauseGame() = 0;
    virtual void resumeGame() = 0;
    virtual void stopGame() = 0;
    // This turn's tiles as a move, or a pass when there are none.
    virtual void submitWord() = 0;
    virtual void submitExchange() = 0;
    virtual void startExchange() = 0;
    virtual void cancelExchange() = 0;
    virtual void recallFromBoardToBag() = 0;
    // Starts the game the screens have chosen.
    virtual void initialize() = 0;
    // Clears everything for a new game; the saved game stays in the store.
    virtual void reset() = 0;

    virtual intellect::IWordsDictionary& wordsDictionary() = 0;
    virtual board::Board& board() = 0;
    virtual const setting::config::GameSettings& gameSettings() const = 0;
    virtual bool initedWithRestoreData() const = 0;
    virtual bool reseted() const = 0;
    virtual int difficulty() const = 0;
    // Only stored; initialize uses it.
    virtual void setDifficulty(int difficulty) = 0;
    virtual int userScore() const = 0;
    // 0 without an opponent.
    virtual int opponentScore() const = 0;
    virtual int numUnsubmittedSymbols() const = 0;
    virtual bool isSolo() const = 0;
    virtual bool hasTurns() const = 0;
    virtual int maxBagLength() const = 0;
    virtual int fundLength() const = 0;
    virtual bag::SymbolsBag& bag() = 0;
};

}  // namespace game::gameplay::controller
