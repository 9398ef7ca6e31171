/*
 * Answers exact lookups, random two-letter picks and prefix searches over the player's word list.
 * The constructor builds a hash set of line numbers and the list of two-letter lines, so the first
 * two work at once. The prefix index is a letter tree of line ranges, filled in timer batches
 * after parseWordsBymask(), and a prefix search sees just the lines indexed so far. These
 * structures refer to words by line number, so the order of the list must not change.
 */
#include "game/gameplay/intellect/UserWordsDictionary.h"

#include "game/gameplay/intellect/WordLines.h"
#include "platform/base/Trace.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace game::gameplay::intellect {

UserWordsDictionary::UserWordsDictionary(const std::string& userWords, utils::IRandom& random)
    : _random(random), _userWords(userWords, "\n", "user_words.txt", "\r")
{
    // A power of two lets a bit mask replace the modulo, and at least two slots per line leave
    // empty ones, without which a failed lookup would never end. 10000 lines get 32768 slots.
    std::size_t size = 16;
    while (size < _userWords.size() * 2) size *= 2;
    // Zero means an empty slot, which is why entries store the line index plus one.
    _userWordByWord.assign(size, 0);
    while (_lineBits < 32 && (std::uint64_t{1} << _lineBits) <= _userWords.size()) ++_lineBits;
    // The set's slots are far apart in memory: each line's slot is fetched a few lines before
    // it is written, in the same order, so the fetches overlap.
    std::array<std::uint64_t, INSERT_AHEAD> hashes;
    std::array<std::uint32_t, INSERT_AHEAD> entries;
    std::size_t queued = 0;
    // Linear probing: a taken slot sends the entry to the next one, wrapping at the end of the
    // table.
    const auto insert = [&](std::size_t at) {
        for (std::size_t probe = hashes[at];; ++probe) {
            std::uint32_t& slot = _userWordByWord[probe & (size - 1)];
            if (slot == 0) {
                slot = entries[at];
                return;
            }
        }
    };
    for (std::size_t i = 0; i < _userWords.size(); ++i) {
        const std::string_view line = _userWords[i];
        if (!WordLines::isUsable(line)) continue;
        if (line.size() == WordLines::MIN_WORD_LENGTH) _shortestWordsIndexes.push_back(static_cast<int>(i));
        // a repeated line takes a slot of its own, which changes no answer
        const std::size_t at = queued % INSERT_AHEAD;
        // The ring is full, so its oldest entry is written to the set before the new line takes
        // its place.
        if (queued >= INSERT_AHEAD) insert(at);
        hashes[at] = hashOf(line);
        // The line number sits in the low bits with the fingerprint above it: 10000 lines need 14
        // bits and leave 18 for the fingerprint.
        entries[at] = static_cast<std::uint32_t>((std::uint64_t{fingerprintOf(hashes[at])} << _lineBits) | (i + 1));
        __builtin_prefetch(&_userWordByWord[hashes[at] & (size - 1)], 1);
        ++queued;
    }
    // Writes out what is still in the ring, oldest first; without it the last lines would never be
    // found. With a ring of 8 and 10 lines queued it starts at place 2 and ends at place 1.
    for (std::size_t left = std::min(queued, INSERT_AHEAD); left > 0; --left) insert((queued - left) % INSERT_AHEAD);
    _searchResult.reserve(SEARCH_RESULT_LENGTH);
}

UserWordsDictionary::~UserWordsDictionary() = default;

std::uint64_t UserWordsDictionary::hashOf(std::string_view word)
{
    // Eight bytes at a time, reading only inside the word: a multiply per byte is a long chain.
    const auto load = [&](std::size_t at, std::size_t bytes) {
        std::uint64_t value = 0;
        std::memcpy(&value, word.data() + at, bytes);
        return value;
    };
    const std::size_t n = word.size();
    // The length goes into the seed because the loads below may overlap or read a byte twice.
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ n;
    const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 0xBF58476D1CE4E5B9ull; };
    if (n >= 8) {
        // The last eight bytes are mixed separately and may overlap the block before: 13 letters
        // are read at 0 and 5, and exactly 8 letters in one load.
        for (std::size_t at = 0; at + 8 < n; at += 8) mix(load(at, 8));
        mix(load(n - 8, 8));
    } else if (n >= 4) {
        // Two loads of four bytes cover 4 to 7 letters; for 5 letters they start at 0 and 1.
        mix(load(0, 4) | load(n - 4, 4) << 32);
    } else if (n > 0) {
        // First, middle and last byte cover up to three letters; with two letters the second is
        // read twice.
        mix(load(0, 1) | load(n / 2, 1) << 8 | load(n - 1, 1) << 16);
    }
    hash ^= hash >> 31;
    hash *= 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

bool UserWordsDictionary::contains(std::string_view word) const
{
    const std::size_t mask = _userWordByWord.size() - 1;
    const std::uint64_t hash = hashOf(word);
    const std::uint32_t fingerprint = fingerprintOf(hash);
    const std::uint32_t lineMask = _lineBits >= 32 ? ~0u : (1u << _lineBits) - 1;
    // Starts where insertion did and follows the same probe order, so an empty slot proves that
    // the word is absent.
    for (std::size_t at = hash;; ++at) {
        const std::uint32_t slot = _userWordByWord[at & mask];
        if (slot == 0) return false;
        // The fingerprint spares most reads of the list, and the full comparison decides, so equal
        // hashes can't give a false match. With 32 line bits there is no room for a fingerprint,
        // and a shift by 32 would be undefined.
        if ((_lineBits >= 32 || slot >> _lineBits == fingerprint) && _userWords[(slot & lineMask) - 1] == word)
            return true;
    }
}

bool UserWordsDictionary::doYouHaveUserWord(std::string_view word) const
{
    if (!WordLines::isUsable(word)) return false;
    // A word without capitals skips the lower-cased copy.
    if (std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return contains(word);
    return contains(WordLines::toLower(word));
}

std::optional<std::string> UserWordsDictionary::getRandomShortestWord()
{
    if (_shortestWordsIndexes.empty()) {
        platform::base::trace("Warning :: the player's word list has no two-letter word");
        return std::nullopt;
    }
    // The draw is over lines, so a two-letter word listed twice is twice as likely.
    const int position = _random.nextIndex(static_cast<int>(_shortestWordsIndexes.size()));
    return std::string(_userWords[_shortestWordsIndexes[position]]);
}

void UserWordsDictionary::parseWordsBymask()
{
    // A repeated call while the index is being built or after it is done does nothing; a second
    // pass would start a needless timer.
    if (_parseTimer || _parsed) return;
    _parseTimer = std::make_unique<platform::runtime::Timer>(PARSE_TICK_MS, 0);
    _parseTimer->addEventListener(platform::runtime::Timer::TIMER, this, &UserWordsDictionary::onParseTick);
    _parseTimer->start();
}

void UserWordsDictionary::onParseTick(platform::events::Event&)
{
    const int count = static_cast<int>(_userWords.size());
    const int end = std::min(_parseFromIndex + PARSE_BATCH_LENGTH, count);
    for (int i = _parseFromIndex; i < end; ++i)
        if (WordLines::isUsable(_userWords[i])) indexLine(i);
    _parseFromIndex = end;
    // An empty list also ends here, at the first tick.
    if (end == count) {
        stopParseTimer();
        _parsed = true;
    }
}

void UserWordsDictionary::stopParseTimer()
{
    _parseTimer->stop();
    _parseTimer->removeEventListener(platform::runtime::Timer::TIMER, this, &UserWordsDictionary::onParseTick);
    _parseTimer.reset();
}

int UserWordsDictionary::findEntry(int parent, char letter) const
{
    // A negative parent stands for the top level; siblings are searched one by one in order of
    // first appearance.
    for (int at = parent < 0 ? _firstRoot : _parsedTrees[parent].firstChild; at >= 0; at = _parsedTrees[at].nextSibling)
        if (_parsedTrees[at].letter == letter) return at;
    return -1;
}

// Walks down the tree along the word's first letters, creating missing entries and widening
// existing ones. Lines must come in rising order, as the ticks deliver them, since the end of a
// range is simply overwritten.
void UserWordsDictionary::indexLine(int line)
{
    const std::string_view word = _userWords[line];
    const std::size_t depth = std::min<std::size_t>(word.size(), SEARCH_SHORT_MASK_LENGTH);
    int parent = -1;
    for (std::size_t i = 0; i < depth; ++i) {
        int entry = findEntry(parent, word[i]);
        if (entry >= 0) {
            _parsedTrees[entry].to = line;
        } else {
            entry = static_cast<int>(_parsedTrees.size());
            _parsedTrees.push_back({line, line, word[i]});
            // Taken after the push_back, which may move the entries and would leave an earlier
            // reference dangling.
            int& head = parent < 0 ? _firstRoot : _parsedTrees[parent].firstChild;
            if (head < 0) {
                head = entry;
            } else {
                int last = head;
                while (_parsedTrees[last].nextSibling >= 0) last = _parsedTrees[last].nextSibling;
                _parsedTrees[last].nextSibling = entry;
            }
        }
        parent = entry;
    }
}

const std::vector<std::string>* UserWordsDictionary::getWordsByMask(std::string_view mask)
{
    // The same vector is returned at each call, so a caller must copy what it wants to keep.
    _searchResult.clear();
    const std::string lower = WordLines::toLower(mask);
    // An empty mask gives an empty list, not null; null means that the index holds no such
    // beginning, or not yet while it is still being filled.
    if (lower.empty()) return &_searchResult;

    const std::size_t depth = std::min<std::size_t>(lower.size(), SEARCH_SHORT_MASK_LENGTH);
    int entry = -1;
    for (std::size_t i = 0; i < depth; ++i)
        if ((entry = findEntry(entry, lower[i])) < 0) return nullptr;

    const IndexEntry& found = _parsedTrees[entry];
    // The tree covers the whole mask here, so the lines of the range are taken without comparing
    // them.
    if (lower.size() <= SEARCH_SHORT_MASK_LENGTH) {
        for (int i = found.from; i <= found.to && static_cast<int>(_searchResult.size()) < SEARCH_RESULT_LENGTH; ++i)
            _searchResult.emplace_back(_userWords[i]);
        return &_searchResult;
    }

    // The tree knows just the first letters of a longer mask, so the lines from the start of that
    // range are compared in full, up to a fixed number of them. The first miss after a hit ends
    // the scan, as matching words stand together. No match gives an empty list, not null.
    const int end = std::min(found.from + LONG_MASK_SCAN_LENGTH, static_cast<int>(_userWords.size()));
    for (int i = found.from; i < end && static_cast<int>(_searchResult.size()) < SEARCH_RESULT_LENGTH; ++i) {
        if (_userWords[i].starts_with(lower))
            _searchResult.emplace_back(_userWords[i]);
        else if (!_searchResult.empty())
            break;
    }
    return &_searchResult;
}

}  // namespace game::gameplay::intellect
