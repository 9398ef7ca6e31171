/*
 * Plays the computer's side. A turn draws one strategy at random from a working copy of the
 * difficulty's list, has the word search find candidates for the bag, and lets chooseIndex pick
 * one by length and then by price. The chosen word's tiles leave the bag and its cost joins the
 * score; no word means a pass. The board is only read here, so the caller learns of the move
 * through the returned result and tops up the bag with refillBagWith.
 */
#include "game/gameplay/Opponent.h"

#include "platform/base/Trace.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

namespace game::gameplay {

using intellect::BoardValidationProblem;
using intellect::FoundWord;
using intellect::Word;
using intellect::WordMaskRuleSearchResult;
using intellect::WordsAI;
using intellect::WordSymbol;

namespace {

// The choice rule as a number; NaN for text that is no number, 0 for blank text.
double fraction(const std::string& text)
{
    const char* start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    // The unsigned char parameter matters: std::isspace is undefined for negative char values.
    const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) return 0;
    while (*end && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // Trailing blanks are skipped but other leftovers are not: "0.5 " gives 0.5, while "0.5x"
    // stops at the x and gives NaN.
    return end == start || *end ? std::numeric_limits<double>::quiet_NaN() : value;
}

// The index a strategy picks among count words of the given lengths and prices, or none: the
// words of the aimed length, or else of the greatest length below it (never longer), ordered by
// price, highest first, ties in the order found.
template <typename LengthOf, typename CostOf>
std::optional<std::size_t> chooseIndex(std::size_t count, LengthOf lengthOf, CostOf costOf,
                                       const setting::config::AIStrategy& strategy, utils::IRandom& random)
{
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return lengthOf(a) > lengthOf(b); });

    // An aim of zero or less becomes 0, which leaves out every word that has letters, so such a
    // strategy ends in a pass.
    std::size_t length = strategy.l > 0 ? static_cast<std::size_t>(strategy.l) : 0;
    std::vector<std::size_t> taken;
    for (const std::size_t i : order) {
        const std::size_t size = lengthOf(i);
        if (size > length) continue;
        // Lengths come in descending order, so the first shorter word lowers the aim only while
        // nothing is taken. With aim 5 and lengths 7, 4, 4, 3 the 7 is skipped, the aim drops to
        // 4, both 4s are taken and the 3 ends the loop.
        if (size < length) {
            if (!taken.empty()) break;
            length = size;
        }
        taken.push_back(i);
    }
    if (taken.empty()) return std::nullopt;

    std::stable_sort(taken.begin(), taken.end(), [&](std::size_t a, std::size_t b) { return costOf(a) > costOf(b); });
    const std::string& rule = strategy.c;
    if (rule == "rnd") return taken[random.nextIndex(static_cast<int>(taken.size()))];
    // Among equal prices "max" takes the word found first and "min" the one found last, because
    // the sort is stable.
    if (rule == "max") return taken.front();
    if (rule == "min") return taken.back();
    const double minCost = costOf(taken.back());
    // Other rules are a share of the price range, and the dearest word strictly below that mark
    // wins. Prices 20, 12, 10 with "0.5" give 10 + 0.5 * 10 = 15, so 12 is picked.
    const double threshold = minCost + fraction(rule) * (costOf(taken.front()) - minCost);
    const auto below = std::find_if(taken.begin(), taken.end(), [&](std::size_t i) { return costOf(i) < threshold; });
    // Nothing lies below the mark when the share is 0, when all prices are equal or when the rule
    // is NaN, whose comparisons are all false; the last, cheapest word is taken then.
    return below != taken.end() ? *below : taken.back();
}

}  // namespace

Opponent::Opponent(std::vector<setting::config::AIStrategy> strategies, std::vector<std::string> initialSymbols,
                   int initialScore, const board::BoardData& boardData, const WordsAI& wordsAI, int length,
                   utils::IRandom& random)
    : _strategiesBank(std::move(strategies)),
      _wordsAI(&wordsAI),
      _boardData(&boardData),
      _bagLength(length),
      _score(initialScore),
      _symbolsInBag(std::move(initialSymbols)),
      _random(random)
{}

std::optional<Word> Opponent::chooseWord(std::vector<Word> words, const setting::config::AIStrategy& strategy,
                                         utils::IRandom& random)
{
    const auto chosen = chooseIndex(
        words.size(), [&](std::size_t i) { return words[i].value().size(); },
        [&](std::size_t i) { return words[i].cost(); }, strategy, random);
    if (!chosen) return std::nullopt;
    return std::move(words[*chosen]);
}

const PlayerTurnResult& Opponent::turn()
{
    // The working copy starts empty and is refilled from the bank once used up, so a strategy
    // can't come round again before the others have been drawn.
    if (_strategies.empty()) _strategies = _strategiesBank;
    std::optional<Word> word;
    if (!_strategies.empty() && _wordsAI) {
        // a strategy is used up whether or not it finds a word
        const auto drawn = _strategies.begin() + _random.nextIndex(static_cast<int>(_strategies.size()));
        // Copied before the erase, which invalidates the iterator.
        const setting::config::AIStrategy strategy = *drawn;
        _strategies.erase(drawn);
        const WordMaskRuleSearchResult slots = _wordsAI->slotsFor(*_boardData, _symbolsInBag, strategy.l);
        const std::vector<FoundWord> found = _wordsAI->find(*_boardData, _symbolsInBag, slots);
        const auto chosen = chooseIndex(
            found.size(), [&](std::size_t i) { return found[i].length(); },
            [&](std::size_t i) { return found[i].cost(); }, strategy, _random);
        // Only the picked candidate is turned into a full Word; the others are compared by length
        // and cost alone.
        if (chosen) word = found[*chosen].toWord(_wordsAI->validator());
    }
    // Also reached after destroy(): the null _wordsAI skips the search, so the board pointer isn't
    // touched.
    if (!word) {
        _passed = true;
        _turn.initialize({}, {}, BoardValidationProblem::PASS);
        return _turn;
    }
    _passed = false;
    for (const WordSymbol& used : word->usedSymbols()) {
        // Removes one matching tile per used symbol, so duplicates survive: a bag of A, A, B that
        // plays one A keeps A, B.
        const auto found = std::find(_symbolsInBag.begin(), _symbolsInBag.end(), used.value);
        if (found == _symbolsInBag.end())
            platform::base::trace("ERROR :: SMTH WRONG WITH OPPONENT BEST WORD");
        else
            _symbolsInBag.erase(found);
    }
    // The main word goes first, followed by the connected words it formed, if there are any.
    std::vector<Word> correct{*word};
    if (word->connectedNewWords())
        correct.insert(correct.end(), word->connectedNewWords()->begin(), word->connectedNewWords()->end());
    _turn.initialize(std::move(correct), {}, BoardValidationProblem::NONE);
    _score += word->cost();
    return _turn;
}

void Opponent::refillBagWith(const std::optional<std::vector<std::string>>& symbols)
{
    if (symbols) _symbolsInBag.insert(_symbolsInBag.end(), symbols->begin(), symbols->end());
}

void Opponent::destroy()
{
    _boardData = nullptr;
    _wordsAI = nullptr;
    _symbolsInBag.clear();
}

void Opponent::reset()
{
    _score = 0;
    _passed = false;
    _strategies = _strategiesBank;
    _symbolsInBag.clear();
}

void Opponent::setDifficultyStrategies(std::vector<setting::config::AIStrategy> strategies)
{
    _strategiesBank = std::move(strategies);
    // Emptying the working copy makes the next turn() refill from the new bank instead of
    // finishing the old cycle.
    _strategies.clear();
}

std::string Opponent::serializeToJSON() const
{
    return nlohmann::ordered_json{{"score", _score}, {"bag", _symbolsInBag}}.dump();
}

}  // namespace game::gameplay
