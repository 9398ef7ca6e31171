/*
 * Declares the handle a caller uses to control one play of a clip. The heard level comes from two
 * volume components and three mute flags, which the setters store and updateVolume() applies to
 * the live platform channel. Starting, pausing and repeating swap that platform channel for
 * another or for none, while this object and its settings stay the same until it is removed.
 */
#pragma once

#include "core/sounds/soundManager/ISoundClipChannel.h"
#include "core/sounds/soundManager/utils/Utils.h"
#include "platform/audio/Sound.h"

#include <memory>

namespace platform::animation {
class Juggler;
}  // namespace platform::animation

namespace core::sounds::soundManager {

class SoundClip;

// One play of a clip. Every repetition is a new platform play, so each takes the mute state,
// pan and schedules current when it starts. Fades and delayed steps run on the juggler.
class SoundClipChannel : public ISoundClipChannel, public std::enable_shared_from_this<SoundClipChannel> {
public:
    SoundClipChannel(std::shared_ptr<platform::audio::Sound> sound, const std::shared_ptr<SoundClip>& soundClip,
                     int type, int numLoops, double startPosition, Callback onComplete, Callback onLoop,
                     platform::animation::Juggler& juggler, utils::RandomSource random);
    ~SoundClipChannel() override;

    void play(double volume = -1, double position = 0, double pan = 0) override;
    void stop(bool immediately = false) override;
    void pause() override;
    void mute(bool muted = true) override;
    void resume(bool forcePlay = true) override;

    void setVolume(double volume) override;
    // The sound's own component, without the type volume or the mutes, so it can differ from what
    // is heard.
    double volume() const override { return _soundVolume; }
    bool muted() const override { return _channelMuted; }
    void setOnLoopComplete(Callback callback) override { _onLoop = std::move(callback); }
    void setOnComplete(Callback callback) override { _onComplete = std::move(callback); }
    void setNumLoops(int numLoops) override;
    int numLoops() const override { return _loopCounter; }
    // Null before the first play, while paused and after removal; a repetition replaces it, so a
    // kept copy goes stale.
    std::shared_ptr<platform::audio::SoundChannel> channel() const override { return _channel; }

    void setVolumeComponents(double typeVolume = -1, double soundVolume = -1);
    void setMuteComponents(bool typeMuted, bool soundMuted, bool channelMuted);
    void fadeIn();
    void fadeOut();  // fades to silence, then stops without the completion callback

    // Starts the fade at once when a play is live; setFadeOutTime() and setSpawnIntensity() just
    // store their seconds for later use.
    void setFadeInTime(double seconds);
    void setFadeOutTime(double seconds) { _fadeOutTime = seconds; }
    void setSpawnIntensity(double seconds) { _spawnIntensity = seconds; }

    double pan() const { return _pan; }
    Callback onCompleteFunc() const { return _onComplete; }
    Callback onLoopFunc() const { return _onLoop; }

private:
    void createNewChannel();
    void destroyChannel();
    void onPlatformComplete(platform::events::Event& event);
    void onSoundComplete();
    void onLoop();
    void checkFadeOut();
    void fadeTo(double from, double to, double seconds, bool stopWhenDone);
    void stopInternal();
    void destroy();
    void updateVolume();
    double heardVolume() const;
    double clipLength() const;

    std::shared_ptr<platform::audio::Sound> _sound;
    std::shared_ptr<platform::audio::SoundChannel> _channel;
    int _type;
    bool _typeMuted = false;
    bool _soundMuted = false;
    bool _channelMuted = false;
    double _typeVolume = 1;
    double _soundVolume = 1;
    double _finalVolume = 1;
    // Repetitions left after the current play, or INFINITE_LOOPS, which is not counted down.
    int _loopCounter = 0;
    // Milliseconds at which the next platform play starts: a pause saves it here and a repetition
    // in place resets it to 0.
    double _position;
    Callback _onLoop;
    Callback _onComplete;
    bool _paused = false;
    // Goes from false to true once and blocks every later start.
    bool _removed = false;
    bool _stopping = false;    // a fading stop is under way
    bool _overlapped = false;  // its repetition has started
    // Weak, because the clip owns its channels.
    std::weak_ptr<SoundClip> _soundClip;
    double _pan = 0;
    double _fadeInTime = 0;
    double _fadeOutTime = 0;
    double _spawnIntensity = 0;
    // Must outlive the channel, whose destructor still cancels tweens and delayed calls on it.
    platform::animation::Juggler& _juggler;
    utils::RandomSource _random;
};

}  // namespace core::sounds::soundManager
