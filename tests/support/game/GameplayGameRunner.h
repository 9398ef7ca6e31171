#pragma once

#include "support/game/GameplayBot.h"
#include "support/game/GameplayWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace support::game {

// Plays whole games through the controller with the bot, checking after every turn that no
// tile was lost and that every save restores to the same position.
class GameplayGameRunner {
public:
    struct Game {
        int reason = -1;  // -1: it did not end
        int turns = 0;
    };

    static constexpr int MAX_TURNS = 400;

    GameplayGameRunner(GameplayWorld& world, GameplayBot& bot) : _world(world), _bot(bot) {}

    Game play(int difficulty)
    {
        Game game;
        _world.ends.clear();
        _world.newGame(difficulty);
        checkSaves();
        for (; game.turns < MAX_TURNS && _world.ends.empty(); ++game.turns) {
            if (!_bot.playTurn()) break;
            if (!_world.settle()) {
                ADD_FAILURE() << "a turn never ended: " << (_world.log.empty() ? "" : _world.log.back());
                break;
            }
            EXPECT_EQ(_world.controller->numUnsubmittedSymbols(), 0);
            EXPECT_EQ(_world.tilesInPlay(), 100) << "after turn " << game.turns;
            checkSaves();
        }
        if (!_world.ends.empty()) game.reason = _world.ends.back().reason;
        return game;
    }

private:
    void checkSaves()
    {
        const int writes = _world.storage->writesOf(setting::StorageItemKey::PROGRESS);
        if (writes == _checkedWrites) return;
        _checkedWrites = writes;
        const auto text = _world.stored();
        if (!text) return;  // the game end cleared it
        EXPECT_EQ(*text, _world.controller->serializeToJSON());
        EXPECT_EQ(_world.restoredElsewhere(*text), *text);
    }

    GameplayWorld& _world;
    GameplayBot& _bot;
    int _checkedWrites = 0;
};

}  // namespace support::game
