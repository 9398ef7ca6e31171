#pragma once

#include "game/gameplay/intellect/WordLines.h"
#include "platform/runtime/Timer.h"
#include "utils/IRandom.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::gameplay::intellect {

// The player's list: the lookup set and seed words at once, the prefix index in timer ticks.
class UserWordsDictionary {
public:
    static constexpr int SEARCH_RESULT_LENGTH = 36;
    static constexpr int SEARCH_SHORT_MASK_LENGTH = 4;
    static constexpr int PARSE_BATCH_LENGTH = 5000;
    static constexpr int LONG_MASK_SCAN_LENGTH = 10000;
    static constexpr double PARSE_TICK_MS = 30;
    static constexpr std::size_t INSERT_AHEAD = 16;  // lines hashed ahead of their insertion

    UserWordsDictionary(const std::string& userWords, utils::IRandom& random);
    ~UserWordsDictionary();

    bool doYouHaveUserWord(std::string_view word) const;
    std::optional<std::string> getRandomShortestWord();
    void parseWordsBymask();
    const std::vector<std::string>* getWordsByMask(std::string_view mask);

    bool isParsed() const { return _parsed; }

private:
    // A prefix of up to four letters: the first and last line that begin with it.
    struct IndexEntry {
        int from;
        int to;
        char letter;
        int firstChild = -1;
        int nextSibling = -1;
    };

    void onParseTick(platform::events::Event& event);
    bool contains(std::string_view word) const;
    static std::uint64_t hashOf(std::string_view word);
    std::uint32_t fingerprintOf(std::uint64_t hash) const
    {
        return _lineBits >= 32 ? 0 : static_cast<std::uint32_t>(hash >> (32 + _lineBits));
    }
    void indexLine(int line);
    int findEntry(int parent, char letter) const;  // -1 for the roots
    void stopParseTimer();

    utils::IRandom& _random;
    WordLines _userWords;
    // The usable lines as an open-addressed set (0 = free): the opponent's search asks it for
    // every cross word, and this is several times faster than a node set. An entry holds the
    // line number + 1 in its low _lineBits and the top bits of the line's hash above them, so
    // that most probes settle without reading the line.
    std::vector<std::uint32_t> _userWordByWord;
    int _lineBits = 0;
    std::vector<int> _shortestWordsIndexes;
    std::vector<IndexEntry> _parsedTrees;
    int _firstRoot = -1;
    int _parseFromIndex = 0;
    bool _parsed = false;
    std::unique_ptr<platform::runtime::Timer> _parseTimer;
    std::vector<std::string> _searchResult;
};

}  // namespace game::gameplay::intellect
