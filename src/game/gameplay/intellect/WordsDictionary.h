#pragma once

#include "game/gameplay/intellect/IWordsDictionary.h"
#include "game/gameplay/intellect/UserWordsDictionary.h"
#include "game/gameplay/intellect/WordLines.h"
#include "game/gameplay/intellect/WordsTree.h"
#include "platform/runtime/Timer.h"
#include "utils/Random.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game::gameplay::intellect {

// Both word lists. The player's lookup set is ready on construction; parse() builds the
// opponent's trees, 15000 lines per 30 ms tick, and then the player's prefix index.
class WordsDictionary : public IWordsDictionary {
public:
    static inline const std::string EVENT_TYPE_PARSED = "wordsdictionary.event_type_parsed";
    static constexpr int NUM_WORDS_PARSE_PER_FRAME = 15000;
    static constexpr double PARSE_TICK_MS = 30;

    // userWords: lines separated by "\n"; opponentWords: by "\r\n". symbolsCost replaces the
    // letter points of the whole program.
    WordsDictionary(const std::string& userWords, const std::string& opponentWords,
                    const std::unordered_map<std::string, int>& symbolsCost = {},
                    utils::IRandom& random = utils::Random::shared());
    ~WordsDictionary() override;

    // The letter's points in the table of the last dictionary built; 0 for an unknown letter.
    static int getSymbolCost(std::string_view symbol);
    static int getSymbolCost(char symbol) { return _symbolCostByChar[static_cast<unsigned char>(symbol)]; }

    const WordsTree* getTreeByRootSymbol(std::string_view rootSymbol) const override;
    bool doYouHaveUserWord(std::string_view word) const override;
    std::optional<std::string> getRandomUserShortestWord() override;
    void parse() override;
    const std::vector<std::string>* getUserWordsByMask(std::string_view mask) override;

    bool isParsed() const { return _parsed; }
    bool isIndexed() const { return _userDictionary.isParsed(); }

private:
    void onParseTick(platform::events::Event& event);
    void internalParse();

    static inline std::unordered_map<std::string, int> _symbolsCost;
    static inline std::array<int, 256> _symbolCostByChar{};

    std::array<std::unique_ptr<WordsTree>, 256> _treeByRootSymbol;
    int _fromWordIndex = 0;
    bool _parsed = false;
    std::unique_ptr<platform::runtime::Timer> _timer;
    UserWordsDictionary _userDictionary;  // before the opponent's lines, so that its warnings come first
    WordLines _opponentWords;             // until the trees are built
};

}  // namespace game::gameplay::intellect
