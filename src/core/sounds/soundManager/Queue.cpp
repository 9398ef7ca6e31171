/*
 * Chooses which variant of a sound family plays next and returns its full name. The constructor
 * puts the keys in order once; next then draws freely for "random", or walks the list and starts
 * over at its end for the other behaviours.
 */
#include "core/sounds/soundManager/Queue.h"

#include "core/sounds/soundManager/PlayBehavior.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace core::sounds::soundManager {

namespace {

// Keys that are no number sort after those that are.
double keyValue(const std::string& key)
{
    char* end = nullptr;
    double value = std::strtod(key.c_str(), &end);
    // The whole key must be a finite number: "12" gives 12, while "2b" and "nan" give infinity. A
    // NaN would break the ordering that the sort relies on.
    return end != key.c_str() && *end == '\0' && std::isfinite(value) ? value : std::numeric_limits<double>::infinity();
}

}  // namespace

Queue::Queue(std::string mainSoundName, std::vector<std::string> soundNums, std::string playBehavior,
             utils::RandomSource random)
    : _soundNums(std::move(soundNums)),
      _playBehavior(std::move(playBehavior)),
      _mainSoundName(std::move(mainSoundName)),
      _random(std::move(random))
{
    prepare();
}

void Queue::prepare()
{
    // A sequence is sorted by value, so "10" follows "2"; equal keys keep their given order.
    if (_playBehavior == PlayBehavior::RANDOM || _playBehavior == PlayBehavior::SHUFFLE)
        _soundNums = utils::Utils::shuffleArray(_soundNums, _random);
    else if (_playBehavior == PlayBehavior::SEQUENCE)
        std::stable_sort(_soundNums.begin(), _soundNums.end(),
                         [](const std::string& a, const std::string& b) { return keyValue(a) < keyValue(b); });
}

std::string Queue::next()
{
    if (_soundNums.empty()) return {};
    std::string key;
    if (_playBehavior == PlayBehavior::RANDOM) {
        size_t index = static_cast<size_t>(_random() * static_cast<double>(_soundNums.size()));
        // With 4 keys a draw of 0.6 gives index 2; the clamp covers a source that returns 1.
        key = _soundNums[std::min(index, _soundNums.size() - 1)];
    } else {
        if (_count >= _soundNums.size()) {
            _count = 0;
            // Each round plays every entry once before the new shuffle.
            if (_playBehavior == PlayBehavior::SHUFFLE) _soundNums = utils::Utils::shuffleArray(_soundNums, _random);
        }
        key = _soundNums[_count++];
    }
    _next = _mainSoundName + "#" + key;
    return _next;
}

void Queue::destroy()
{
    _soundNums.clear();
}

}  // namespace core::sounds::soundManager
