/*
 * Turns each play call into a new channel, fills it from the sound's settings and keeps it in a
 * list until it completes or is removed. A channel's complete event leads back here and takes it
 * off that list. Type volume and mute changes arrive as manager events, after which the clip reads
 * the new values and passes them to its channels. Calls into a channel can change the list, so the
 * loops that make them run over a copy. After destroy the settings are gone and play returns null.
 */
#include "core/sounds/soundManager/SoundClip.h"

#include "core/sounds/soundManager/ISoundManager.h"
#include "core/sounds/soundManager/SoundClipChannel.h"
#include "core/sounds/soundManager/SoundClipEvent.h"
#include "core/sounds/soundManager/SoundClipParams.h"
#include "core/sounds/soundManager/SoundDefines.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Trace.h"

#include <algorithm>
#include <climits>

namespace core::sounds::soundManager {

SoundClip::SoundClip(std::shared_ptr<platform::audio::Sound> sound, std::shared_ptr<SoundClipParams> params,
                     ISoundManager* manager, platform::animation::Juggler* juggler, utils::RandomSource random)
    : _manager(manager),
      _sound(std::move(sound)),
      _params(std::move(params)),
      _juggler(juggler ? *juggler : platform::animation::Juggler::main()),
      _random(random ? std::move(random) : utils::Utils::systemRandom())
{
    // The manager is given a plain pointer to this clip, so the destructor has to take the
    // listeners off again.
    listenToManager(true);
    if (_sound) setLength(_sound->length());
}

SoundClip::~SoundClip()
{
    listenToManager(false);
}

void SoundClip::listenToManager(bool listen)
{
    if (!_manager) return;
    if (listen) {
        _manager->addEventListener(SoundClipEvent::VOLUME_CHANGED, this, &SoundClip::onVolumeChanged);
        _manager->addEventListener(SoundClipEvent::MUTE_CHANGED, this, &SoundClip::onMuteChanged);
    } else {
        _manager->removeEventListener(SoundClipEvent::VOLUME_CHANGED, this, &SoundClip::onVolumeChanged);
        _manager->removeEventListener(SoundClipEvent::MUTE_CHANGED, this, &SoundClip::onMuteChanged);
    }
}

void SoundClip::setLength(double length)
{
    // A length of zero or less is ignored and the earlier value stays.
    if (length > 0) _length = length;
}

std::string SoundClip::name() const
{
    return _params ? _params->name() : std::string();
}

int SoundClip::type() const
{
    return _params ? _params->type() : SoundDefines::TYPE_SFX;
}

double SoundClip::volume() const
{
    return _params ? _params->volume() : 0;
}

void SoundClip::setVolume(double volume)
{
    if (_params) _params->setVolume(volume);
    for (const ChannelPtr& channel : std::vector(_channels)) channel->setVolume(volume);
}

SoundClip::ChannelPtr SoundClip::play(double volume, int numLoops, double startPosition, Callback onComplete,
                                      Callback onLoop, double pan)
{
    if (!_params) return nullptr;  // destroyed
    int type = _params->type();
    double typeVolume = _manager ? _manager->getSoundTypeVolume(type) : 1;
    bool typeMuted = _manager ? _manager->isSoundTypeMuted(type) : false;
    // The setting counts all plays and numLoops the repeats after the first, so a setting of 3
    // becomes 2. Music repeats without end by default, whatever its setting says. The sum is done
    // in long long and capped before it is narrowed to int.
    if (numLoops == SoundDefines::DEFAULT_LOOPS)
        numLoops = type == SoundDefines::TYPE_MUSIC
                       ? SoundDefines::INFINITE_LOOPS
                       : static_cast<int>(std::min<long long>(static_cast<long long>(_params->loops()) - 1, INT_MAX));

    // Needs the clip to be owned by a shared pointer already, otherwise shared_from_this throws.
    auto channel = std::make_shared<SoundClipChannel>(_sound, shared_from_this(), type, numLoops, startPosition,
                                                      std::move(onComplete), std::move(onLoop), _juggler, _random);
    // Listed before it starts, so that a completion during play still finds its entry and
    // listener.
    addChannel(channel);
    // A volume of zero or less counts as not given and takes the one from the settings.
    double playVolume = volumeRandomization(volume > 0 ? volume : _params->volume(), _params->volumeRand());
    channel->setSpawnIntensity(spawnIntensityRandomization(_params->spawnIntensity(), _params->spawnIntensityRand()));
    channel->setVolumeComponents(typeVolume, playVolume);
    channel->setMuteComponents(typeMuted, _muted, false);
    // Exactly 0 counts as not given.
    if (pan == 0) pan = _params->pan();
    channel->setFadeInTime(_params->fadeIn());
    channel->setFadeOutTime(_params->fadeOut());
    channel->play(playVolume, startPosition, pan);
    return channel;
}

// Picks a value within width of the given one, cut to 0 and top. For 0.5, width 0.2 and top 1 the
// range is 0.3 to 0.7, and a draw of 0.25 gives 0.4. A width of 0 returns the value untouched and
// uses up no random numbers.
double SoundClip::spread(double value, double width, double top)
{
    if (width == 0) return value;
    double low = std::max(0.0, value - width);
    double high = std::min(top, value + width);
    double t = _random();
    if (_random() > 0.9) t = 1;  // about one play in ten at the top of the range
    return low + t * (high - low);
}

double SoundClip::volumeRandomization(double volume, double width)
{
    return spread(volume, width, 1);
}

double SoundClip::spawnIntensityRandomization(double spawn, double width)
{
    // The upper bound is the sound's length divided by 1000, so a length of 4000 caps the result
    // at 4.
    return spread(spawn, width, _length / 1000);
}

// Starts the next repetition as a fresh play with the same callbacks. A channel with 2 loops left
// starts one with 1, that one starts one with 0, and the last starts none. Repeats begin at
// position 0 even when the first play began later.
void SoundClip::loopSoundHandler(SoundClipChannel& channel)
{
    int loops = channel.numLoops();
    if (loops > 0) {
        channel.setNumLoops(loops - 1);
        play(channel.volume(), loops - 1, 0, channel.onCompleteFunc(), channel.onLoopFunc(), channel.pan());
    } else if (loops == SoundDefines::INFINITE_LOOPS) {
        play(channel.volume(), loops, 0, channel.onCompleteFunc(), channel.onLoopFunc(), channel.pan());
    }
}

void SoundClip::addChannel(const ChannelPtr& channel)
{
    channel->addEventListener(SoundClipEvent::COMPLETE, this, &SoundClip::onChannelComplete);
    _channels.push_back(channel);
}

void SoundClip::removeChannel(const ChannelPtr& channel, bool immediately)
{
    auto found = std::find(_channels.begin(), _channels.end(), channel);
    if (found == _channels.end()) {
        platform::base::trace("sound", "Cannot remove channel from sound ", name() + ". Channel not found.");
        return;
    }
    // The argument may refer to an entry of the list itself, so this copy keeps the channel alive
    // through the stop and the erase.
    ChannelPtr keep = channel;
    // Taken off before the stop, since a complete event sent by it would otherwise enter
    // removeChannel a second time.
    keep->removeEventListener(SoundClipEvent::COMPLETE, this, &SoundClip::onChannelComplete);
    keep->stop(immediately);
    auto at = std::find(_channels.begin(), _channels.end(), keep);  // the stop may have changed the list
    if (at != _channels.end()) _channels.erase(at);
}

void SoundClip::onChannelComplete(platform::events::Event& event)
{
    // Compares as dispatcher pointers because that is the type the event target is held in. The
    // loop may run over the list itself only because it returns right after the removal, which
    // invalidates its iterator.
    for (const ChannelPtr& channel : _channels)
        if (static_cast<platform::events::EventDispatcher*>(channel.get()) == event.target()) {
            removeChannel(ChannelPtr(channel));
            return;
        }
}

void SoundClip::stop(bool immediately)
{
    for (const ChannelPtr& channel : std::vector(_channels)) removeChannel(channel, immediately);
}

void SoundClip::pause()
{
    for (const ChannelPtr& channel : std::vector(_channels)) channel->pause();
}

void SoundClip::resume(bool forcePlay)
{
    for (const ChannelPtr& channel : std::vector(_channels)) channel->resume(forcePlay);
}

void SoundClip::mute(bool muted)
{
    _muted = muted;
    bool typeMuted = _manager ? _manager->isSoundTypeMuted(type()) : false;
    // Passes the type's, the clip's and the channel's own mute state separately, so lifting one
    // leaves the others in force.
    for (const ChannelPtr& channel : std::vector(_channels))
        if (auto* own = dynamic_cast<SoundClipChannel*>(channel.get()))
            own->setMuteComponents(typeMuted, _muted, channel->muted());
}

void SoundClip::onVolumeChanged(platform::events::Event&)
{
    if (!_manager) return;
    double typeVolume = _manager->getSoundTypeVolume(type());
    // The handler has no new play volume, so it passes -1 in that place.
    for (const ChannelPtr& channel : std::vector(_channels))
        if (auto* own = dynamic_cast<SoundClipChannel*>(channel.get())) own->setVolumeComponents(typeVolume, -1);
}

void SoundClip::onMuteChanged(platform::events::Event&)
{
    // Applying the clip's unchanged flag again makes mute fetch the type's current one.
    mute(_muted);
}

void SoundClip::destroy()
{
    stop();
    _sound.reset();
    // Has to come before the manager pointer is cleared, as listenToManager does nothing without
    // it; the destructor's later call then has no effect.
    listenToManager(false);
    _manager = nullptr;
    _params.reset();
}

}  // namespace core::sounds::soundManager
