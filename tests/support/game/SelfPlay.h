#pragma once

#include "game/gameplay/Opponent.h"
#include "game/gameplay/bag/SymbolsCommonFund.h"
#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/intellect/BoardUtility.h"
#include "game/gameplay/intellect/WordsAI.h"
#include "game/gameplay/intellect/WordsDictionary.h"
#include "setting/config/GameSettings.h"
#include "utils/Random.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace support::game {

// Games of two computer opponents on the rules alone, for measuring and cross-checking the
// move search on real positions.
class SelfPlay {
public:
    // A turn as the mover saw it: the board before the move, the rack, its strategy's length,
    // what the turn gave and the thread CPU time the whole turn (search and choice) took.
    struct Turn {
        const ::game::gameplay::board::BoardData& board;
        const std::vector<std::string>& rack;
        int length;
        const ::game::gameplay::PlayerTurnResult& result;
        double cpuMilliseconds;
    };

    SelfPlay(const setting::config::GameSettings& settings, ::game::gameplay::intellect::WordsDictionary& dictionary)
        : _settings(settings), _dictionary(dictionary)
    {}

    // The first side lays a seed word of the player's list over the centre; then the sides take
    // turns until a rack is empty with the fund empty, or both pass in a row. onTurn(Turn)
    // sees each position after the mover's turn has chosen and before its word is laid. Answers the turns played.
    template <typename OnTurn>
    int play(std::uint64_t seed, int difficulty, OnTurn&& onTurn)
    {
        using namespace ::game::gameplay;
        ::utils::Random random(seed);
        board::BoardData boardData(_settings.rows(), _settings.columns(), _settings.getMultiplierSchemeById("0"));
        intellect::BoardUtility utility(boardData, _dictionary);
        intellect::WordsAI wordsAI(_dictionary, _settings.bag(), utility);
        bag::SymbolsCommonFund fund(_settings.bag(), std::nullopt, random);

        const std::string opening = _dictionary.getRandomUserShortestWord().value_or("at");
        std::vector<std::string> first = *fund.getSymbols(6, false, {opening.substr(0, 1), opening.substr(1, 1)});
        for (int i = 0; i < 2; ++i) boardData.at(6, 6 + i).setSymbol(first[4 + i]);
        first.resize(4);

        const auto strategies = _settings.getStrategiesByDifficulty(difficulty);
        std::array<MirrorRandom, 2> draws{MirrorRandom(random, strategies), MirrorRandom(random, strategies)};
        std::array<Opponent, 2> sides{
            Opponent(strategies, first, 0, boardData, wordsAI, 6, draws[0]),
            Opponent(strategies, *fund.getSymbols(6, false), 0, boardData, wordsAI, 6, draws[1])};
        sides[0].refillBagWith(fund.getSymbols(2, false));

        int turns = 0;
        for (int mover = 1; turns < MAX_TURNS; mover ^= 1, ++turns) {
            Opponent& side = sides[mover];
            const std::vector<std::string> rack = side.symbols();
            draws[mover].startTurn();
            const double start = threadCpuMilliseconds();
            const PlayerTurnResult& result = side.turn();
            const double spent = threadCpuMilliseconds() - start;
            onTurn(Turn{boardData, rack, draws[mover].lengthDrawn(), result, spent});
            if (result.isCorrectWord()) {
                lay(boardData, result.correctWords().front());
                if (fund.length() > 0) side.refillBagWith(fund.getSymbols(side.numRequiredSymbols(), false));
            }
            if ((side.numSymbols() == 0 && fund.length() == 0) || (sides[0].passed() && sides[1].passed()))
                return turns + 1;
        }
        return turns;
    }

private:
    static constexpr int MAX_TURNS = 200;

    // So that other work on a shared machine does not count.
    static double threadCpuMilliseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }

    // The opponent's source of chance that also follows its cycle of strategies, to tell which
    // length each turn searches with.
    class MirrorRandom : public ::utils::IRandom {
    public:
        MirrorRandom(::utils::IRandom& source, std::vector<setting::config::AIStrategy> bank)
            : _source(source), _bank(std::move(bank))
        {}

        void startTurn() { _firstOfTurn = true; }
        int lengthDrawn() const { return _length; }
        double next() override
        {
            const double value = _source.next();
            if (_firstOfTurn) {  // the turn's first draw picks the strategy
                _firstOfTurn = false;
                if (_cycle.empty()) _cycle = _bank;
                const int count = static_cast<int>(_cycle.size());
                const int index = std::min(static_cast<int>(count * value), count - 1);
                _length = _cycle[index].l;
                _cycle.erase(_cycle.begin() + index);
            }
            return value;
        }

    private:
        ::utils::IRandom& _source;
        std::vector<setting::config::AIStrategy> _bank;
        std::vector<setting::config::AIStrategy> _cycle;
        bool _firstOfTurn = false;
        int _length = 0;
    };

    static void lay(::game::gameplay::board::BoardData& boardData, const ::game::gameplay::intellect::Word& word)
    {
        for (const auto& symbol : word.usedSymbols())
            boardData
                .at(word.isHorizontal() ? word.row() : word.row() + symbol.index,
                    word.isHorizontal() ? word.column() + symbol.index : word.column())
                .setSymbol(symbol.value);
    }

    const setting::config::GameSettings& _settings;
    ::game::gameplay::intellect::WordsDictionary& _dictionary;
};

}  // namespace support::game
