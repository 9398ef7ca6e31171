#pragma once

#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/intellect/BoardUtility.h"
#include "game/gameplay/intellect/WordsAI.h"
#include "support/game/GameplayWorld.h"
#include "utils/IRandom.h"

#include <string>
#include <vector>

namespace support::game {

// Plays the player's side through the controller and the rack view, as a person would: it
// finds its words with the opponent's search on its own rack, drags the tiles onto the board,
// and now and then passes or exchanges instead.
class GameplayBot {
public:
    GameplayBot(GameplayWorld& world, ::utils::IRandom& choice, double passChance = 0.05, double exchangeChance = 0.05)
        : _world(world), _choice(choice), _passChance(passChance), _exchangeChance(exchangeChance)
    {}

    // One turn; answers false when the bot can do nothing at all (a practice game stuck).
    bool playTurn()
    {
        auto& controller = *_world.controller;
        giveBlanksALetter();
        const double roll = _choice.next();
        const bool canExchange = controller.hasTurns() && controller.fundLength() > 5;
        if (controller.hasTurns() && !controller.isSolo() && roll < _passChance) return pass();
        if (canExchange && roll < _passChance + _exchangeChance) return exchange();
        if (playWord()) return true;
        if (controller.fundLength() > 0 && (canExchange || !controller.hasTurns() || controller.isSolo()))
            return exchange();
        return !controller.isSolo() && controller.hasTurns() && pass();
    }

    int words = 0;
    int passes = 0;
    int exchanges = 0;

private:
    void giveBlanksALetter() { _world.hands().giveBlanks("e"); }

    bool playWord()
    {
        auto& controller = *_world.controller;
        const std::vector<std::string> letters = controller.bag().symbols();
        if (controller.board().numOccupiedCells() == 0) return playFirstWord(letters);
        ::game::gameplay::board::BoardData mirror(13, 13,
                                                  support::game::shippedSettings().getMultiplierSchemeById("0"));
        for (int row = 0; row < 13; ++row)
            for (int column = 0; column < 13; ++column)
                if (const auto letter = controller.board().getSymbolAt(row, column))
                    mirror.at(row, column).setSymbol(*letter);
        ::game::gameplay::intellect::BoardUtility utility(mirror, _world.dictionary);
        ::game::gameplay::intellect::WordsAI search(_world.dictionary, support::game::shippedSettings().bag(), utility);
        std::vector<::game::gameplay::intellect::Word> found = search.search(mirror, &letters, 6);
        if (found.empty()) return false;
        const auto& best = *std::max_element(found.begin(), found.end(),
                                             [](const auto& a, const auto& b) { return a.cost() < b.cost(); });
        for (const auto& symbol : best.usedSymbols())
            _world.place(symbol.value, best.isHorizontal() ? best.row() : best.row() + symbol.index,
                         best.isHorizontal() ? best.column() + symbol.index : best.column());
        return submit();
    }

    bool playFirstWord(const std::vector<std::string>& letters)
    {
        for (std::size_t i = 0; i < letters.size(); ++i)
            for (std::size_t j = 0; j < letters.size(); ++j)
                if (i != j && _world.dictionary.doYouHaveUserWord(letters[i] + letters[j])) {
                    const std::string first = letters[i], second = letters[j];
                    _world.place(first, 6, 6);
                    _world.place(second, 6, 7);
                    return submit();
                }
        return false;
    }

    // A move the check refuses goes back to the rack, and the turn is not over.
    bool submit()
    {
        const std::size_t messages = _world.messages.size();
        _world.controller->submitWord();
        if (_world.messages.size() > messages) {
            _world.controller->recallFromBoardToBag();
            return false;
        }
        ++words;
        return true;
    }

    bool pass()
    {
        _world.controller->submitWord();
        if (_world.messages.empty() || _world.messages.back().dialogType != "dialogpaneltype.yes_no_buttons")
            return false;
        _world.answer(true);
        ++passes;
        return true;
    }

    bool exchange()
    {
        auto& controller = *_world.controller;
        controller.startExchange();
        // In practice a rack without a word has only the exchange: swap it whole.
        const int wanted = controller.isSolo() ? 6 : 1 + _choice.nextIndex(6);
        const int count = std::min<int>(controller.fundLength(), wanted);
        for (int slot = 0, selected = 0; slot < 6 && selected < count; ++slot)
            if (_world.hands().select(slot)) ++selected;
        controller.submitExchange();
        ++exchanges;
        return _world.locked;  // refused exchanges give the turn back at once
    }

    GameplayWorld& _world;
    ::utils::IRandom& _choice;
    double _passChance;
    double _exchangeChance;
};

}  // namespace support::game
