/*
 * Stands in for the sound manager by writing requests into public lists that a test reads
 * afterwards. Nothing is ever loaded or played, so lookups and playSound give back null. Mute
 * flags and volumes are really kept, for types 0 to 2, with -1 meaning all three in the setters.
 * Initializing and muting send their events synchronously, before the call returns.
 */
#pragma once

#include "core/sounds/soundManager/ISoundManager.h"
#include "core/sounds/soundManager/SoundClipEvent.h"
#include "core/sounds/soundManager/SoundManagerEvent.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace support::sounds {

// An ISoundManager that plays nothing and remembers what it was asked: every playSound call as
// "id", or "id pan volume loops" when one of those is not the default, every stop, and the
// per-type mute flags and volumes, with the manager's events.
class FakeSoundManager : public ::core::sounds::soundManager::ISoundManager {
public:
    // Kept in call order. Other fakes may be given this same list to write into, which puts their
    // entries in sequence with the sounds.
    std::vector<std::string> played;
    std::vector<std::string> stops;
    int initializeCalls = 0;

    // Sends INITIALIZED at once, as a manager with nothing to load does.
    void initialize(pugi::xml_node = {}, BatchPtr = nullptr,
                    std::shared_ptr<::core::sounds::soundManager::ISoundLibrary> = nullptr) override
    {
        ++initializeCalls;
        // Full progress goes out before INITIALIZED, so a listener for both sees them in that
        // order.
        dispatchEventWith(::core::sounds::soundManager::SoundManagerEvent::LOADING_PROGRESS, false,
                          ::core::sounds::soundManager::SoundManagerEvent::LoadingProgress{1});
        dispatchEventWith(::core::sounds::soundManager::SoundManagerEvent::INITIALIZED);
    }
    std::shared_ptr<::core::sounds::soundManager::ISoundClip> getSound(const std::string&) override { return nullptr; }
    void addSound(SoundPtr, std::shared_ptr<::core::sounds::soundManager::SoundClipParams>) override {}
    void removeSound(const std::string&) override {}
    int getNumSounds(int = -1) const override { return 0; }
    // The start time and both callbacks are ignored, so code that waits for a callback never hears
    // from this fake.
    std::shared_ptr<::core::sounds::soundManager::ISoundClipChannel> playSound(const std::string& name, double pan = 0,
                                                                               double volume = -1, int numLoops = -2,
                                                                               double = 0, Callback = {},
                                                                               Callback = {}) override
    {
        std::string call = name;
        // One changed argument writes out all three: playSound("click", 0, 0.5) is kept as "click
        // 0 0.5 -2", while playSound("click") stays "click".
        if (pan != 0 || volume != -1 || numLoops != -2) {
            char arguments[64];
            std::snprintf(arguments, sizeof arguments, " %g %g %d", pan, volume, numLoops);
            call += arguments;
        }
        played.push_back(std::move(call));
        return nullptr;
    }
    void stopSound(const std::string& name) override { stops.push_back(name); }
    void pauseSound(const std::string&) override {}
    void resumeSound(const std::string&) override {}
    void stopAllSounds(int = -1) override {}
    void pauseAllSounds(int = -1) override {}
    void resumeAllSounds(int = -1) override {}
    // With -1 a mixed state counts as not muted, so the first toggle mutes all three types and the
    // next one unmutes them.
    void toggleSoundType(int type) override { muteSoundType(type, !isSoundTypeMuted(type)); }
    void muteSoundType(int type, bool muted) override
    {
        // The flag is set before its event, so a listener reads the new value. The event goes out
        // even when the flag did not change. With -1 there are three events, and during the first
        // one types 1 and 2 still have their old flags.
        for (int each : types(type)) {
            _muted[static_cast<size_t>(each)] = muted;
            dispatchEventWith(::core::sounds::soundManager::SoundClipEvent::MUTE_CHANGED, false,
                              ::core::sounds::soundManager::SoundClipEvent::TypeChange{each});
        }
    }
    bool isSoundTypeMuted(int type) const override
    {
        if (type == -1) return _muted[0] && _muted[1] && _muted[2];
        return type >= 0 && type < 3 && _muted[static_cast<size_t>(type)];
    }
    void setSoundTypeVolume(int type, double volume) override
    {
        for (int each : types(type)) _volume[static_cast<size_t>(each)] = volume;
    }
    // A type outside 0 to 2, -1 included, reads as full volume.
    double getSoundTypeVolume(int type) const override
    {
        return type >= 0 && type < 3 ? _volume[static_cast<size_t>(type)] : 1;
    }
    void addSoundWithoutParams(SoundPtr, const std::string&, double = 0) override {}
    void loadOtherSounds(BatchPtr = nullptr) override {}
    void loadSoundsPack(int, BatchPtr = nullptr) override {}

private:
    // An unknown type gives an empty list, so the setters do nothing and their array indexes stay
    // in range.
    static std::vector<int> types(int type)
    {
        if (type == -1) return {0, 1, 2};
        if (type >= 0 && type < 3) return {type};
        return {};
    }

    std::array<bool, 3> _muted{};
    std::array<double, 3> _volume{1, 1, 1};
};

}  // namespace support::sounds
