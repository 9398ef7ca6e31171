/*
 * Defines the calls through which the game plays sounds by name and controls them singly or by
 * type. Clips depend on it in the other direction too: SoundClip reads the type's volume and mute
 * flag when a play starts, and reads them again when the manager announces a change. An
 * implementation therefore has to store a new value before it sends the event.
 */
#pragma once

#include "core/sounds/soundManager/ISoundClip.h"
#include "core/sounds/soundManager/ISoundClipChannel.h"
#include "core/sounds/soundManager/ISoundLibrary.h"
#include "platform/audio/Sound.h"
#include "platform/events/EventDispatcher.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace core::assets::resourceManager {
// A declaration is enough here, since BatchPtr only holds it by shared pointer; code that uses the
// loader's members needs its full header.
class BatchResourceLoader;
}  // namespace core::assets::resourceManager

namespace core::sounds::soundManager {

class SoundClipParams;

// The game's sound service: sounds by id from the sound settings, mute and volume per sound
// type (0 effects, 1 music, 2 voice-over; -1 all). Sends the SoundManagerEvent types and
// "sce.mutechanged" / "sce.volchanged".
class ISoundManager : public platform::events::EventDispatcher {
public:
    using Callback = ISoundClipChannel::Callback;
    using BatchPtr = std::shared_ptr<assets::resourceManager::BatchResourceLoader>;
    using SoundPtr = std::shared_ptr<platform::audio::Sound>;

    virtual void initialize(pugi::xml_node gameSounds = {}, BatchPtr externalBatchLoader = nullptr,
                            std::shared_ptr<ISoundLibrary> internalLibrary = nullptr) = 0;
    virtual std::shared_ptr<ISoundClip> getSound(const std::string& name) = 0;
    virtual void addSound(SoundPtr sound, std::shared_ptr<SoundClipParams> params) = 0;
    virtual void removeSound(const std::string& name) = 0;
    virtual int getNumSounds(int type = -1) const = 0;
    // The arguments stand in another order than in ISoundClip::play: pan comes second here and
    // last there. Both are doubles next to other numbers, so a mix-up compiles without an error.
    virtual std::shared_ptr<ISoundClipChannel> playSound(const std::string& name, double pan = 0, double volume = -1,
                                                         int numLoops = -2, double startPosition = 0,
                                                         Callback onComplete = {}, Callback onLoop = {}) = 0;
    virtual void stopSound(const std::string& name) = 0;
    virtual void pauseSound(const std::string& name) = 0;
    virtual void resumeSound(const std::string& name) = 0;
    virtual void stopAllSounds(int type = -1) = 0;
    virtual void pauseAllSounds(int type = -1) = 0;
    virtual void resumeAllSounds(int type = -1) = 0;
    virtual void toggleSoundType(int type) = 0;
    virtual void muteSoundType(int type, bool muted) = 0;
    // SoundClip combines this flag with the clip's own mute, so unmuting a type does not unmute a
    // clip that was muted by itself.
    virtual bool isSoundTypeMuted(int type) const = 0;
    virtual void setSoundTypeVolume(int type, double volume) = 0;
    virtual double getSoundTypeVolume(int type) const = 0;
    virtual void addSoundWithoutParams(SoundPtr sound, const std::string& name, double length = 0) = 0;
    virtual void loadOtherSounds(BatchPtr externalBatchLoader = nullptr) = 0;
    virtual void loadSoundsPack(int packNumber, BatchPtr externalBatchLoader = nullptr) = 0;
};

}  // namespace core::sounds::soundManager
