/*
 * Turns the opponent's word list into one tree per first byte, in batches on timer ticks, and
 * passes questions about the player's words to a separate dictionary. A call to parse starts the
 * timer; ticks add lines until the list is used up, and one more tick stops the timer, frees the
 * list, starts the player's index and announces the end. Until then the trees hold only the lines
 * read so far.
 */
#include "game/gameplay/intellect/WordsDictionary.h"

#include "game/gameplay/intellect/WordLines.h"
#include "platform/base/Trace.h"

#include <algorithm>

namespace game::gameplay::intellect {

WordsDictionary::WordsDictionary(const std::string& userWords, const std::string& opponentWords,
                                 const std::unordered_map<std::string, int>& symbolsCost, utils::IRandom& random)
    : _userDictionary(userWords, random), _opponentWords(opponentWords, "\r\n", "opponent_words.txt", "\n")
{
    _symbolsCost = symbolsCost;
    _symbolCostByChar.fill(0);
    // Symbols longer than one byte stay in the map alone. A byte without a price keeps 0, the same
    // answer the map lookup gives for an unknown symbol.
    for (const auto& [symbol, cost] : _symbolsCost)
        if (symbol.size() == 1) _symbolCostByChar[static_cast<unsigned char>(symbol[0])] = cost;
}

WordsDictionary::~WordsDictionary() = default;

int WordsDictionary::getSymbolCost(std::string_view symbol)
{
    if (symbol.size() == 1) return getSymbolCost(symbol[0]);
    const auto found = _symbolsCost.find(std::string(symbol));
    return found == _symbolsCost.end() ? 0 : found->second;
}

// Null for a text that isn't one byte long, and for a letter that no line read so far begins with,
// so callers must test the result.
const WordsTree* WordsDictionary::getTreeByRootSymbol(std::string_view rootSymbol) const
{
    return rootSymbol.size() == 1 ? _treeByRootSymbol[static_cast<unsigned char>(rootSymbol[0])].get() : nullptr;
}

bool WordsDictionary::doYouHaveUserWord(std::string_view word) const
{
    return _userDictionary.doYouHaveUserWord(word);
}

std::optional<std::string> WordsDictionary::getRandomUserShortestWord()
{
    return _userDictionary.getRandomShortestWord();
}

const std::vector<std::string>* WordsDictionary::getUserWordsByMask(std::string_view mask)
{
    return _userDictionary.getWordsByMask(mask);
}

void WordsDictionary::parse()
{
    // The timer marks a parse under way and the flag a finished one; without both tests, a second
    // call could start another timer.
    if (_parsed || _timer) {
        platform::base::trace("Warning :: you are trying to parse dictionary while it parses");
        return;
    }
    _timer = std::make_unique<platform::runtime::Timer>(PARSE_TICK_MS, 0);
    _timer->addEventListener(platform::runtime::Timer::TIMER, this, &WordsDictionary::onParseTick);
    _timer->start();
}

void WordsDictionary::onParseTick(platform::events::Event&)
{
    // The tick that reads the last batch only sets the flag; the closing steps wait for the next
    // one.
    if (!_parsed) {
        internalParse();
        return;
    }
    _timer->stop();
    _timer->removeEventListener(platform::runtime::Timer::TIMER, this, &WordsDictionary::onParseTick);
    _timer.reset();
    _opponentWords = WordLines();
    // Started before the event, since a listener may let go of the dictionary.
    _userDictionary.parseWordsBymask();
    dispatchEventWith(EVENT_TYPE_PARSED);
}

void WordsDictionary::internalParse()
{
    const int count = static_cast<int>(_opponentWords.size());
    const int end = std::min(_fromWordIndex + NUM_WORDS_PARSE_PER_FRAME, count);
    for (int i = _fromWordIndex; i < end; ++i) {
        const std::string_view line = _opponentWords[i];
        // This also protects the read of line[0] below from an empty line, such as the one a final
        // line break leaves.
        if (!WordLines::isUsable(line)) continue;
        auto& tree = _treeByRootSymbol[static_cast<unsigned char>(line[0])];
        if (!tree) tree = std::make_unique<WordsTree>(line[0]);
        tree->decompose(line);
    }
    // The next tick resumes here. The last batch is cut to the count, so the two meet exactly.
    _fromWordIndex = end;
    _parsed = end == count;
}

}  // namespace game::gameplay::intellect
