/*
 * Holds the settings that describe how a sound should be played. A record starts from the
 * constructor's defaults and deserializeXML() then overlays what the element provides. Because the
 * record is shared, a setter changes it for everyone who holds it.
 */
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace core::sounds::soundManager {

// The settings of one sound, or of one family of variants, from a `sound` or `params` element.
// Shared: the manager's registry and the clips that play it hold the same record.
class SoundClipParams {
public:
    // Values are stored as given; the range checks are in deserializeXML() alone, so code that
    // builds a record directly must pass usable ones.
    explicit SoundClipParams(std::string name = "", std::string path = "", int type = 0, double volume = 1,
                             double volumeRand = 0, int maxPlaybacks = 35,
                             std::string maxPlaybacksBehavior = "StealOldest", double fadeIn = 0, double fadeOut = 0,
                             double spawnIntensity = 0, double spawnIntensityRand = 0, unsigned loops = 1,
                             double pan = 0, std::string playBehavior = "NONE");

    static std::shared_ptr<SoundClipParams> fromXML(const pugi::xml_node& data);
    void deserializeXML(const pugi::xml_node& data);

    double volume() const { return _volume; }
    const std::string& name() const { return _name; }
    int type() const { return _type; }
    // Not clamped, unlike the volume read from XML.
    void setVolume(double volume) { _volume = volume; }
    const std::string& path() const { return _path; }
    double volumeRand() const { return _volumeRand; }
    int maxPlaybacks() const { return _maxPlaybacks; }
    const std::string& maxPlaybacksBehavior() const { return _maxPlaybacksBehavior; }
    double fadeIn() const { return _fadeIn; }
    double fadeOut() const { return _fadeOut; }
    double spawnIntensity() const { return _spawnIntensity; }
    double spawnIntensityRand() const { return _spawnIntensityRand; }
    unsigned loops() const { return _loops; }
    double pan() const { return _pan; }
    // SoundLoader calls this after reading the element, so that a sound without a path of its own
    // records the one it inherited.
    void setPath(const std::string& path) { _path = path; }
    const std::string& playBehavior() const { return _playBehavior; }

private:
    std::string _name;
    std::string _path;
    double _volume;
    double _volumeRand;
    int _type;
    int _maxPlaybacks;
    std::string _maxPlaybacksBehavior;
    double _fadeIn;
    double _fadeOut;
    double _spawnIntensity;
    double _spawnIntensityRand;
    // Unsigned, so the negative loop markers of SoundDefines cannot be stored here as such.
    unsigned _loops;
    double _pan;
    std::string _playBehavior;
};

}  // namespace core::sounds::soundManager
