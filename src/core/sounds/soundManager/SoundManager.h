/*
 * Declares the manager behind ISoundManager, which holds its registry, loader and policy by value.
 * The loader refers to the registry, and all three refer back to the manager, so the order of the
 * members decides what exists while each is built or destroyed. Callers initialize it with the
 * sound settings, then play by name and get back a channel pointer that may be null.
 */
#pragma once

#include "core/sounds/soundManager/ISoundManager.h"
#include "core/sounds/soundManager/SoundChannelPolicy.h"
#include "core/sounds/soundManager/SoundLoader.h"
#include "core/sounds/soundManager/SoundRegistry.h"
#include "core/sounds/soundManager/utils/Utils.h"

#include <memory>
#include <string>

namespace core {
// A forward declaration is enough for this type and the two below, since they appear here only
// behind pointers.
class IApplicationContext;
}  // namespace core
namespace platform::animation {
class Juggler;
}  // namespace platform::animation
namespace platform::audio {
class SoundFactory;
}  // namespace platform::audio

namespace core::sounds::soundManager {

// The game's only sound service. What it holds it leaves to three parts: the registry of sounds,
// families and variants (SoundRegistry), the loading of settings, batches, packs and on-demand
// files (SoundLoader), and limits, stealing, mute and volume (SoundChannelPolicy).
class SoundManager : public ISoundManager {
public:
    explicit SoundManager(IApplicationContext* context, platform::animation::Juggler* juggler = nullptr,
                          utils::RandomSource random = {},
                          std::shared_ptr<platform::audio::SoundFactory> factory = nullptr);
    ~SoundManager() override;

    void initialize(pugi::xml_node gameSounds = {}, BatchPtr externalBatchLoader = nullptr,
                    std::shared_ptr<ISoundLibrary> internalLibrary = nullptr) override;
    std::shared_ptr<ISoundClip> getSound(const std::string& name) override;
    void addSound(SoundPtr sound, std::shared_ptr<SoundClipParams> params) override;
    void removeSound(const std::string& name) override;
    int getNumSounds(int type = -1) const override;
    // C++ takes default arguments from the static type of the call, so these must stay equal to
    // any in ISoundManager, or the same call would act differently through the interface.
    std::shared_ptr<ISoundClipChannel> playSound(const std::string& name, double pan = 0, double volume = -1,
                                                 int numLoops = -2, double startPosition = 0, Callback onComplete = {},
                                                 Callback onLoop = {}) override;
    void stopSound(const std::string& name) override;
    void pauseSound(const std::string& name) override;
    void resumeSound(const std::string& name) override;
    void stopAllSounds(int type = -1) override;
    void pauseAllSounds(int type = -1) override;
    void resumeAllSounds(int type = -1) override;
    void toggleSoundType(int type) override;
    void muteSoundType(int type, bool muted) override;
    bool isSoundTypeMuted(int type) const override;
    void setSoundTypeVolume(int type, double volume) override;
    double getSoundTypeVolume(int type) const override;
    void addSoundWithoutParams(SoundPtr sound, const std::string& name, double length = 0) override;
    void loadOtherSounds(BatchPtr externalBatchLoader = nullptr) override;
    void loadSoundsPack(int packNumber, BatchPtr externalBatchLoader = nullptr) override;

    void destroy();

private:
    // Must stay above the loader, which is given a reference to it: members are built in this
    // order and destroyed in reverse, so the registry outlives the loader.
    SoundRegistry _registry;
    SoundLoader _loader;
    // Built last and destroyed first, so nothing the other two do while being built or destroyed
    // may reach it.
    SoundChannelPolicy _channelPolicy{*this};
};

}  // namespace core::sounds::soundManager
