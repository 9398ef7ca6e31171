/*
 * Fills a sound's settings from XML attributes and guards the numeric conversions. Each number
 * goes through one strict parser, and an unusable value mostly leaves the field as it was; volume
 * and the playback-limit behaviour are instead set to a default. Out-of-range numbers are handled
 * before the cast, since converting them to an integer type is undefined in C++.
 */
#include "core/sounds/soundManager/SoundClipParams.h"

#include "core/sounds/soundManager/PlaybacksBehavior.h"
#include "core/sounds/soundManager/SoundDefines.h"
#include "platform/base/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace core::sounds::soundManager {

namespace {

// A number written in the attribute; none when it is absent or not a number.
std::optional<double> number(const pugi::xml_node& data, const char* name)
{
    pugi::xml_attribute attribute = data.attribute(name);
    if (!attribute) return std::nullopt;
    const char* text = attribute.value();
    char* end = nullptr;
    // Trailing spaces are accepted, so "5 " reads as 5 while "5ms" is rejected whole. strtod also
    // accepts "nan" and "inf", which the finite check turns away.
    double value = std::strtod(text, &end);
    while (end && *end == ' ') ++end;
    if (end == text || (end && *end != '\0') || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <typename T>
void readInto(const pugi::xml_node& data, const char* name, T& field)
{
    // Keeps the field's present value when the attribute gives no number.
    if (auto value = number(data, name)) field = static_cast<T>(*value);
}

// Above 1 the file means a percentage.
double readVolume(const pugi::xml_node& data)
{
    // 80 becomes 0.8 and 1 stays full volume, but 1.5 counts as a percentage and becomes 0.015. A
    // missing value gives 1, whatever the field held before.
    double volume = number(data, "volume").value_or(1);
    if (volume > 1) volume *= 0.01;
    return std::clamp(volume, 0.0, 1.0);
}

}  // namespace

SoundClipParams::SoundClipParams(std::string name, std::string path, int type, double volume, double volumeRand,
                                 int maxPlaybacks, std::string maxPlaybacksBehavior, double fadeIn, double fadeOut,
                                 double spawnIntensity, double spawnIntensityRand, unsigned loops, double pan,
                                 std::string playBehavior)
    : _name(std::move(name)),
      _path(std::move(path)),
      _volume(volume),
      _volumeRand(volumeRand),
      _type(type),
      _maxPlaybacks(maxPlaybacks),
      _maxPlaybacksBehavior(std::move(maxPlaybacksBehavior)),
      _fadeIn(fadeIn),
      _fadeOut(fadeOut),
      _spawnIntensity(spawnIntensity),
      _spawnIntensityRand(spawnIntensityRand),
      _loops(loops),
      _pan(pan),
      _playBehavior(std::move(playBehavior))
{}

std::shared_ptr<SoundClipParams> SoundClipParams::fromXML(const pugi::xml_node& data)
{
    auto params = std::make_shared<SoundClipParams>();
    params->deserializeXML(data);
    return params;
}

void SoundClipParams::deserializeXML(const pugi::xml_node& data)
{
    // An absent name keeps the one from the constructor; SoundLoader relies on this when it passes
    // the id there.
    if (pugi::xml_attribute name = data.attribute("name")) _name = name.value();
    if (pugi::xml_attribute path = data.attribute("path")) _path = path.value();
    if (auto type = number(data, "type")) {
        // Every per-type table has TYPE_NUM entries: a type beyond them would read past its end.
        double whole = std::trunc(*type);
        if (whole < SoundDefines::TYPE_SFX || whole >= SoundDefines::TYPE_NUM) {
            platform::base::traceLine("Warning :: sound " + _name + " has the unknown type " +
                                      data.attribute("type").value() + "; it plays as an effect");
            whole = SoundDefines::TYPE_SFX;
        }
        _type = static_cast<int>(whole);
    }
    _volume = readVolume(data);
    readInto(data, "volumeRand", _volumeRand);
    // Clamped to the limits of int before the cast, so a huge number becomes the largest limit.
    if (auto max = number(data, "maxPlaybacks"))
        _maxPlaybacks = static_cast<int>(std::clamp(std::trunc(*max), -2147483648.0, 2147483647.0));
    // Without the attribute this overwrites a behaviour given to the constructor.
    pugi::xml_attribute behavior = data.attribute("maxPlaybacksBehavior");
    _maxPlaybacksBehavior = behavior ? behavior.value() : PlaybacksBehavior::STEAL_OLDEST;
    readInto(data, "fadeIn", _fadeIn);
    readInto(data, "fadeOut", _fadeOut);
    readInto(data, "spawnIntensity", _spawnIntensity);
    readInto(data, "spawnIntensityRand", _spawnIntensityRand);
    // Unlike maxPlaybacks, a count outside the unsigned range is ignored, not clamped; 2.7 is
    // stored as 2.
    if (auto loops = number(data, "loops"); loops && *loops >= 0 && *loops <= 4294967295.0)
        _loops = static_cast<unsigned>(*loops);
    readInto(data, "pan", _pan);
    if (pugi::xml_attribute playBehavior = data.attribute("playBehavior")) _playBehavior = playBehavior.value();
}

}  // namespace core::sounds::soundManager
