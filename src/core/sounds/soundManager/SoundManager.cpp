/*
 * Playing is where the registry, the loader and the channel policy meet. A play first turns a
 * family name into one variant, gives up if that sound is waiting for its load, asks the loader
 * for it if it is not registered, and otherwise needs the policy's consent before the clip plays.
 * When the sound later arrives through addSoundWithoutParams, the waiting play is carried out.
 * Calls on a name or a type go straight to the registered clips.
 */
#include "core/sounds/soundManager/SoundManager.h"

#include "core/sounds/soundManager/SoundClipParams.h"
#include "platform/animation/Juggler.h"

namespace core::sounds::soundManager {

// A null juggler or an empty random source falls back to a shared default. The registry and the
// loader receive *this while it is still being built, so their constructors may store the
// reference but must not call the manager.
SoundManager::SoundManager(IApplicationContext* context, platform::animation::Juggler* juggler,
                           utils::RandomSource random, std::shared_ptr<platform::audio::SoundFactory> factory)
    : _registry(*this, juggler ? *juggler : platform::animation::Juggler::main(),
                random ? std::move(random) : utils::Utils::systemRandom()),
      _loader(*this, _registry, context, std::move(factory))
{}

// The loader stops listening before the registry destroys its clips.
SoundManager::~SoundManager() = default;

// ---------------------------------------------------------------- registry

void SoundManager::addSoundWithoutParams(SoundPtr sound, const std::string& name, double length)
{
    if (!_registry.addWithSettings(std::move(sound), name, length)) return;
    // endWait has to clear the name first, or playSound would find it still waiting and return
    // null. This play uses the default arguments, not those of the call that asked for the load.
    if (_loader.endWait(name)) playSound(name);
}

void SoundManager::addSound(SoundPtr sound, std::shared_ptr<SoundClipParams> params)
{
    if (params) _registry.add(std::move(sound), params->name(), params, 0);
}

std::shared_ptr<ISoundClip> SoundManager::getSound(const std::string& name)
{
    // For a family this takes a turn from its queue, so two calls may give different variants.
    return _registry.find(_registry.choose(name));
}

void SoundManager::removeSound(const std::string& name)
{
    _registry.remove(name);
}

int SoundManager::getNumSounds(int type) const
{
    return _registry.count(type);
}

// ---------------------------------------------------------------- playing

std::shared_ptr<ISoundClipChannel> SoundManager::playSound(const std::string& name, double pan, double volume,
                                                           int numLoops, double startPosition, Callback onComplete,
                                                           Callback onLoop)
{
    // Chosen once and kept, since a second choose could name another variant than the one checked
    // here.
    std::string soundName = _registry.choose(name);
    if (_loader.isWaiting(soundName)) return nullptr;
    std::shared_ptr<ISoundClip> clip = _registry.findOrWarn(soundName, "play");
    if (!clip) {
        _loader.loadIfOnDemand(soundName);
        return nullptr;
    }
    // The limit is the requested name's: a family's counts the channels of all its variants.
    SoundRegistry::Playbacks playbacks = _registry.playbacksOf(name);
    // A refusal returns null, as a waiting or unregistered sound does, so callers must check the
    // result.
    if (!SoundChannelPolicy::admit(playbacks.channels, playbacks.params.get(), _registry.clips())) return nullptr;
    return clip->play(volume, numLoops, startPosition, std::move(onComplete), std::move(onLoop), pan);
}

void SoundManager::stopSound(const std::string& name)
{
    // The list is a copy holding shared pointers, so the registry may change during a stop without
    // breaking the loop.
    for (const auto& clip : _registry.clipsByName(name, "stop")) clip->stop();
}

void SoundManager::pauseSound(const std::string& name)
{
    for (const auto& clip : _registry.clipsByName(name, "pause")) clip->pause();
}

void SoundManager::resumeSound(const std::string& name)
{
    for (const auto& clip : _registry.clipsByName(name, "resume")) clip->resume();
}

void SoundManager::stopAllSounds(int type)
{
    for (const auto& clip : _registry.clipsOfType(type)) clip->stop();
}

void SoundManager::pauseAllSounds(int type)
{
    for (const auto& clip : _registry.clipsOfType(type)) clip->pause();
}

void SoundManager::resumeAllSounds(int type)
{
    for (const auto& clip : _registry.clipsOfType(type)) clip->resume();
}

// ---------------------------------------------------------------- per type

void SoundManager::muteSoundType(int type, bool muted)
{
    _channelPolicy.mute(type, muted);
}

void SoundManager::toggleSoundType(int type)
{
    muteSoundType(type, !isSoundTypeMuted(type));
}

bool SoundManager::isSoundTypeMuted(int type) const
{
    return _channelPolicy.isMuted(type);
}

void SoundManager::setSoundTypeVolume(int type, double volume)
{
    _channelPolicy.setVolume(type, volume);
}

double SoundManager::getSoundTypeVolume(int type) const
{
    return _channelPolicy.volume(type);
}

// ---------------------------------------------------------------- loading

void SoundManager::initialize(pugi::xml_node gameSounds, BatchPtr externalBatchLoader,
                              std::shared_ptr<ISoundLibrary> internalLibrary)
{
    // Clearing comes first because the loader then reads the settings into the registry, and a
    // later clear would wipe them.
    _registry.clear();
    _channelPolicy.reset();
    _loader.initialize(gameSounds, externalBatchLoader, std::move(internalLibrary));
}

void SoundManager::loadSoundsPack(int packNumber, BatchPtr externalBatchLoader)
{
    _loader.loadSoundsPack(packNumber, externalBatchLoader);
}

void SoundManager::loadOtherSounds(BatchPtr externalBatchLoader)
{
    _loader.loadOtherSounds(externalBatchLoader);
}

void SoundManager::destroy()
{
    _registry.removeAll();
    _channelPolicy.reset();
    _loader.destroy();
}

}  // namespace core::sounds::soundManager
