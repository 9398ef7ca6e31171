/*
 * Replaces sound output with a list of the sounds requested through playSound(), in order. The
 * other methods do nothing or answer fixed values: no clip, no sounds, not muted, volume 1. State
 * set through them is therefore not remembered, and a type that was muted still reads as not
 * muted.
 */
#pragma once

#include "core/sounds/soundManager/ISoundManager.h"

#include <cstdio>
#include <string>
#include <vector>

namespace gameplay::testing {

// A sound manager that plays nothing and writes down the ids asked for.
class GameplayFakeSoundManager : public core::sounds::soundManager::ISoundManager {
public:
    std::vector<std::string> played;

    void initialize(pugi::xml_node, BatchPtr, std::shared_ptr<core::sounds::soundManager::ISoundLibrary>) override {}
    std::shared_ptr<core::sounds::soundManager::ISoundClip> getSound(const std::string&) override { return nullptr; }
    void addSound(SoundPtr, std::shared_ptr<core::sounds::soundManager::SoundClipParams>) override {}
    void removeSound(const std::string&) override {}
    int getNumSounds(int) const override { return 0; }
    // The callbacks are dropped without being called and the channel is null, so code that waits
    // for a sound to end gets no signal from here.
    std::shared_ptr<core::sounds::soundManager::ISoundClipChannel>
    playSound(const std::string& name, double pan, double volume, int numLoops, double, Callback, Callback) override
    {
        std::string call = name;
        // A call with pan 0, volume -1 and -2 loops is written as the bare name; one that differs
        // in any of them gets all three appended. "click" with pan 0, volume 0.5 and 1 loop
        // becomes "click 0 0.5 1".
        if (pan != 0 || volume != -1 || numLoops != -2) {
            char arguments[64];
            std::snprintf(arguments, sizeof arguments, " %g %g %d", pan, volume, numLoops);
            call += arguments;
        }
        played.push_back(std::move(call));
        return nullptr;
    }
    void stopSound(const std::string&) override {}
    void pauseSound(const std::string&) override {}
    void resumeSound(const std::string&) override {}
    void stopAllSounds(int) override {}
    void pauseAllSounds(int) override {}
    void resumeAllSounds(int) override {}
    void toggleSoundType(int) override {}
    void muteSoundType(int, bool) override {}
    bool isSoundTypeMuted(int) const override { return false; }
    void setSoundTypeVolume(int, double) override {}
    double getSoundTypeVolume(int) const override { return 1; }
    void addSoundWithoutParams(SoundPtr, const std::string&, double) override {}
    void loadOtherSounds(BatchPtr) override {}
    void loadSoundsPack(int, BatchPtr) override {}
};

}  // namespace gameplay::testing
