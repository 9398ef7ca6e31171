/*
 * Runs one play of a clip from start to end, including repeats, fades, pauses and mutes. play()
 * stores the settings and createNewChannel() starts the platform play and its schedules; the end
 * of that play arrives in onSoundComplete(), which either starts the next one or finishes through
 * destroy(). A stop also ends in destroy(), which sends COMPLETE once. Many steps call
 * shared_from_this(), so the object must already be owned by a shared_ptr when they run. Positions
 * and lengths are milliseconds, juggler times are seconds.
 */
#include "core/sounds/soundManager/SoundClipChannel.h"

#include "core/sounds/soundManager/SoundClip.h"
#include "core/sounds/soundManager/SoundClipEvent.h"
#include "core/sounds/soundManager/SoundDefines.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Trace.h"

#include <algorithm>
#include <cmath>

namespace core::sounds::soundManager {

using platform::audio::SoundChannel;

SoundClipChannel::SoundClipChannel(std::shared_ptr<platform::audio::Sound> sound,
                                   const std::shared_ptr<SoundClip>& soundClip, int type, int numLoops,
                                   double startPosition, Callback onComplete, Callback onLoop,
                                   platform::animation::Juggler& juggler, utils::RandomSource random)
    : _sound(std::move(sound)),
      _type(type),
      _position(startPosition),
      _onLoop(std::move(onLoop)),
      _onComplete(std::move(onComplete)),
      _soundClip(soundClip),
      _juggler(juggler),
      _random(std::move(random))
{
    // The counter holds the repetitions still to come after the current play, so 0 means a single
    // play.
    _loopCounter = numLoops;
    if (numLoops == SoundDefines::DEFAULT_LOOPS)
        _loopCounter = _type == SoundDefines::TYPE_MUSIC ? SoundDefines::INFINITE_LOOPS : 0;
}

SoundClipChannel::~SoundClipChannel()
{
    // Tears down by hand instead of calling destroy(), whose shared_from_this() would throw once
    // destruction has begun. No COMPLETE is sent from here.
    if (_channel) {
        _juggler.removeTweens(_channel.get());
        _channel->removeEventListener(SoundChannel::SOUND_COMPLETE, this, &SoundClipChannel::onPlatformComplete);
        _channel->stop();
    }
    _juggler.removeDelayedCalls(this);
}

void SoundClipChannel::setNumLoops(int numLoops)
{
    // The counter is read when a play starts and when it ends, so a change in between does not
    // cancel a repetition or fade that is already scheduled.
    if (numLoops == _loopCounter) return;
    if (numLoops == SoundDefines::DEFAULT_LOOPS)
        numLoops = _type == SoundDefines::TYPE_MUSIC ? SoundDefines::INFINITE_LOOPS : 0;
    _loopCounter = numLoops;
}

double SoundClipChannel::clipLength() const
{
    // The clip may be gone, or released by destroy(); the sound's own length then stands in.
    auto clip = _soundClip.lock();
    return clip ? clip->length() : (_sound ? _sound->length() : 0);
}

double SoundClipChannel::heardVolume() const
{
    // Mutes mask the volume without changing _finalVolume, so unmuting brings back the former
    // level.
    return _typeMuted || _soundMuted || _channelMuted ? 0 : _finalVolume;
}

void SoundClipChannel::play(double volume, double position, double pan)
{
    if (volume != -1) setVolumeComponents(-1, volume);
    _pan = pan;
    _position = position;
    createNewChannel();
}

void SoundClipChannel::createNewChannel()
{
    // Keeps the object alive through destroy() below, whose COMPLETE listeners may drop the last
    // owner.
    auto self = shared_from_this();
    // Also cancels the delayed calls of the previous play, which would otherwise fire into the new
    // one.
    destroyChannel();
    if (_removed || !_sound) return;
    double length = clipLength();
    // The drawn position replaces the marker, because the repetition delay below needs the real
    // start: a draw of 0.25 on a 4000 ms sound starts at 1000.
    if (_position == SoundDefines::RANDOM_POSITION) _position = _random() * length;

    _channel = _sound->play(_position, {heardVolume(), _pan});
    // A play that cannot start still sends COMPLETE through destroy(), but runs neither callback.
    if (!_channel) {
        auto clip = _soundClip.lock();
        platform::base::trace("sound", "Failed to create channel", clip ? clip->name() : std::string());
        destroy();
        return;
    }

    // Music repeats in place; for other sounds the repetition overlaps the end of this play.
    bool repeats = _loopCounter > 0 || _loopCounter == SoundDefines::INFINITE_LOOPS;
    // Spawn intensity is the overlap in seconds. A 5000 ms sound with 2 starts its repetition
    // after 5 - 2 = 3 s; a 1000 ms sound with 2 is too short to overlap and repeats after its full
    // 1 s.
    if (repeats && _spawnIntensity > 0 && _type != SoundDefines::TYPE_MUSIC && !_overlapped) {
        double delay = (length - _position) / 1000;
        if (delay > _spawnIntensity) delay -= _spawnIntensity;
        std::weak_ptr<SoundClipChannel> weak = weak_from_this();
        _juggler.delayCall(
            [weak] {
                if (auto me = weak.lock()) me->onLoop();
            },
            delay, this);
    }
    // Just the last play fades out at its end; fading earlier ones would leave a dip before each
    // repetition.
    if (_loopCounter == 0) checkFadeOut();
    // A sound that reports no length gets a delayed call in place of the completion event; both
    // lead to onSoundComplete().
    if (_sound->length() > 0) {
        _channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, &SoundClipChannel::onPlatformComplete);
    } else {
        std::weak_ptr<SoundClipChannel> weak = weak_from_this();
        _juggler.delayCall(
            [weak] {
                if (auto me = weak.lock()) me->onSoundComplete();
            },
            length / 1000, this);
    }
    _paused = false;
}

void SoundClipChannel::destroyChannel()
{
    _juggler.removeDelayedCalls(this);
    if (!_channel) return;
    // The member is empty before stop() runs, and the listener is gone too, so a forced stop
    // cannot be taken for the natural end of the play.
    auto channel = std::move(_channel);
    _juggler.removeTweens(channel.get());
    channel->removeEventListener(SoundChannel::SOUND_COMPLETE, this, &SoundClipChannel::onPlatformComplete);
    channel->stop();
}

void SoundClipChannel::onPlatformComplete(platform::events::Event&)
{
    onSoundComplete();
}

void SoundClipChannel::onSoundComplete()
{
    // The callbacks may release the last owner, and members are still used after them.
    auto self = shared_from_this();
    if (_onLoop) _onLoop();
    if (_removed) return;  // the callback stopped it
    if (_stopping) {
        stopInternal();  // a fading stop ends with the play instead of starting the next one
        return;
    }
    // With a counter of 2 the sound is heard three times: 2 becomes 1, then 0, then the play
    // completes. Sounds that overlap do not restart here, because onLoop() passes their repetition
    // to the clip. The infinite value is negative and must not be counted down.
    if (_type == SoundDefines::TYPE_MUSIC || _spawnIntensity == 0) {
        _position = 0;
        if (_loopCounter > 0 || _loopCounter == SoundDefines::INFINITE_LOOPS) {
            if (_loopCounter != SoundDefines::INFINITE_LOOPS) --_loopCounter;
            createNewChannel();
            return;
        }
    }
    // Runs before COMPLETE is sent, and only for a natural end; stopInternal() skips it.
    if (_onComplete) _onComplete();
    destroy();
}

void SoundClipChannel::onLoop()
{
    if (_removed) return;
    _overlapped = true;  // a resume must not start the repetition a second time
    if (auto clip = _soundClip.lock()) clip->loopSoundHandler(*this);
}

void SoundClipChannel::checkFadeOut()
{
    // A 10 s play with a fade of 3 s begins to fade at 7 s. When no more than the fade time is
    // left, the play ends without one.
    if (_fadeOutTime <= 0 || !_channel) return;
    double remaining = (clipLength() - _channel->position()) / 1000;
    if (remaining > 0 && remaining > _fadeOutTime) {
        std::weak_ptr<SoundClipChannel> weak = weak_from_this();
        // Only the volume: the play's own end still runs the callbacks.
        _juggler.delayCall(
            [weak] {
                if (auto me = weak.lock(); me && me->_channel)
                    me->fadeTo(me->heardVolume(), 0, me->_fadeOutTime, false);
            },
            remaining - _fadeOutTime, this);
    }
}

void SoundClipChannel::fadeTo(double from, double to, double seconds, bool stopWhenDone)
{
    if (!_channel) return;
    auto handle = _channel;
    auto* raw = handle.get();
    // Two tweens on one handle would fight over its volume, so the newer fade replaces the older.
    _juggler.removeTweens(raw);
    // The tween's getter reads the level from the handle, so the starting level has to be there
    // before the tween runs.
    handle->setSoundTransform({from, _pan});
    auto tween = std::make_shared<platform::animation::Tween>(raw, seconds, platform::animation::Transitions::linear);
    std::weak_ptr<platform::audio::SoundChannel> weakHandle = handle;
    double pan = _pan;
    tween->animate(
        [weakHandle] {
            auto h = weakHandle.lock();
            return h ? h->soundTransform().volume : 0.0;
        },
        [weakHandle, pan](double v) {
            if (auto h = weakHandle.lock()) h->setSoundTransform({v, pan});
        },
        to);
    if (stopWhenDone) {
        // Holds the channel: its clip has let go of it while it fades.
        auto self = shared_from_this();
        tween->onComplete([self] { self->stopInternal(); });
    }
    _juggler.add(tween);
}

void SoundClipChannel::fadeOut()
{
    if (!_channel || _fadeOutTime <= 0) {
        stopInternal();
        return;
    }
    // From here on a pause, a volume or mute change, or the natural end completes the stop instead
    // of doing its usual work.
    _stopping = true;
    fadeTo(heardVolume(), 0, _fadeOutTime, true);
}

void SoundClipChannel::fadeIn()
{
    if (_channel) fadeTo(0, heardVolume(), _fadeInTime, false);
}

void SoundClipChannel::setFadeInTime(double seconds)
{
    // Before play() the value is merely stored, and createNewChannel() starts no fade-in itself;
    // the fade needs a call on a live play.
    _fadeInTime = seconds;
    if (seconds > 0 && _channel) fadeIn();
}

void SoundClipChannel::stop(bool immediately)
{
    if (_removed) return;
    // Only an endless loop fades on a stop; a play with a finite count is cut at once even when a
    // fade time is set.
    if (!immediately && _fadeOutTime > 0 && _loopCounter == SoundDefines::INFINITE_LOOPS)
        fadeOut();
    else
        stopInternal();
}

void SoundClipChannel::stopInternal()
{
    auto self = shared_from_this();
    _paused = false;
    _stopping = false;
    setNumLoops(SoundDefines::DEFAULT_LOOPS);
    destroy();
}

void SoundClipChannel::destroy()
{
    auto self = shared_from_this();
    destroyChannel();
    // _removed is set before the event goes out, so a listener that stops this channel again finds
    // nothing to do and COMPLETE is not sent twice.
    if (!_removed) {
        _removed = true;
        dispatchEventWith(SoundClipEvent::COMPLETE);
    }
    _soundClip.reset();
}

void SoundClipChannel::pause()
{
    if (!_channel) return;
    if (_stopping) {
        stopInternal();  // a pause cannot hold a fading stop; it finishes now
        return;
    }
    _paused = true;
    double length = clipLength();
    double at = _channel->position();
    // Brings the position back into one length: 12500 in a 5000 ms sound becomes 2500.
    // destroyChannel() drops the schedules, and resume() builds them again from this position.
    _position = length > 0 ? std::fmod(at, length) : at;
    destroyChannel();
}

void SoundClipChannel::resume(bool forcePlay)
{
    if (_removed) return;
    // forcePlay also starts a channel that has no live play and was never paused. Removal is
    // final: neither form revives it.
    if (_paused || (forcePlay && !_channel)) createNewChannel();
}

void SoundClipChannel::setVolumeComponents(double typeVolume, double soundVolume)
{
    // -1 keeps the stored component. A type volume of 0.5 and a sound volume of 0.8 give 0.4.
    if (typeVolume != -1) _typeVolume = typeVolume;
    if (soundVolume != -1) _soundVolume = soundVolume;
    _finalVolume = std::clamp(_typeVolume * _soundVolume, 0.0, 1.0);
    updateVolume();
}

void SoundClipChannel::setMuteComponents(bool typeMuted, bool soundMuted, bool channelMuted)
{
    _typeMuted = typeMuted;
    _soundMuted = soundMuted;
    _channelMuted = channelMuted;
    updateVolume();
}

void SoundClipChannel::mute(bool muted)
{
    _channelMuted = muted;
    updateVolume();
}

void SoundClipChannel::setVolume(double volume)
{
    setVolumeComponents(-1, std::clamp(volume, 0.0, 1.0));
}

void SoundClipChannel::updateVolume()
{
    if (!_channel) return;
    if (_stopping) {
        stopInternal();  // a change cancels the fade, and the stop it was for must still happen
        return;
    }
    // A running fade would overwrite the new level at its next step, so it is dropped and the
    // volume jumps.
    _juggler.removeTweens(_channel.get());
    _channel->setSoundTransform({heardVolume(), _pan});
}

}  // namespace core::sounds::soundManager
