#pragma once

#include "game/gameplay/IPlayer.h"
#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/intellect/WordsAI.h"
#include "setting/config/AIStrategy.h"
#include "utils/Random.h"

#include <optional>
#include <vector>

namespace game::gameplay {

// The computer player: each turn draws one strategy of its difficulty (each once per cycle),
// searches its words and picks one by that strategy.
class Opponent : public IPlayer {
public:
    Opponent(std::vector<setting::config::AIStrategy> strategies, std::vector<std::string> initialSymbols,
             int initialScore, const board::BoardData& boardData, const intellect::WordsAI& wordsAI,
             int length = BAG_LENGTH, utils::IRandom& random = utils::Random::shared());

    // The word a strategy picks from the words found; none when it takes none.
    static std::optional<intellect::Word>
    chooseWord(std::vector<intellect::Word> words, const setting::config::AIStrategy& strategy, utils::IRandom& random);

    const PlayerTurnResult& lastTurnResult() const override { return _turn; }
    const PlayerTurnResult& turn() override;
    void refillBagWith(const std::optional<std::vector<std::string>>& symbols) override;
    int numRequiredSymbols() const override { return _bagLength - numSymbols(); }
    int numSymbols() const override { return static_cast<int>(_symbolsInBag.size()); }
    const std::vector<std::string>& symbols() const { return _symbolsInBag; }
    int score() const override { return _score; }
    void destroy() override;
    void reset() override;
    bool passed() const override { return _passed; }
    std::string serializeToJSON() const override;
    void setPassed(bool passed) override { _passed = passed; }
    // A newly chosen difficulty: the next turn draws from this list.
    void setDifficultyStrategies(std::vector<setting::config::AIStrategy> strategies);

private:
    std::vector<setting::config::AIStrategy> _strategiesBank;
    std::vector<setting::config::AIStrategy> _strategies;
    const intellect::WordsAI* _wordsAI;
    const board::BoardData* _boardData;
    int _bagLength;
    int _score;
    bool _passed = false;
    PlayerTurnResult _turn;
    std::vector<std::string> _symbolsInBag;
    utils::IRandom& _random;
};

}  // namespace game::gameplay
