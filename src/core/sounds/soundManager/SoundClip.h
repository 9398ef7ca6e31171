/*
 * Ties one decoded sound to its settings and to the channels now playing it. play() hands back a
 * channel, and the clip shares ownership of its channels, while each channel keeps just a weak
 * reference back, so neither side keeps the other alive in a cycle. Channels call in again through
 * loopSoundHandler() when a delayed repetition is due. Lengths are in milliseconds.
 */
#pragma once

#include "core/sounds/soundManager/ISoundClip.h"
#include "core/sounds/soundManager/utils/Utils.h"
#include "platform/audio/Sound.h"

#include <memory>

namespace platform::animation {
class Juggler;
}  // namespace platform::animation

namespace core::sounds::soundManager {

class ISoundManager;
class SoundClipChannel;

// A registered sound: the decoded sound, its settings and its live channels. It follows the
// manager's per-type volume and mute flag.
class SoundClip : public ISoundClip, public std::enable_shared_from_this<SoundClip> {
public:
    SoundClip(std::shared_ptr<platform::audio::Sound> sound, std::shared_ptr<SoundClipParams> params,
              ISoundManager* manager = nullptr, platform::animation::Juggler* juggler = nullptr,
              utils::RandomSource random = {});
    ~SoundClip() override;

    // The numLoops default equals SoundDefines::DEFAULT_LOOPS; a channel built with that value
    // repeats without end for music and plays once for other types.
    ChannelPtr play(double volume = -1, int numLoops = -2, double startPosition = 0, Callback onComplete = {},
                    Callback onLoop = {}, double pan = 0) override;
    void stop(bool immediately = false) override;
    void pause() override;
    void resume(bool forcePlay = false) override;
    void mute(bool muted) override;
    void destroy() override;

    void setVolume(double volume) override;
    double volume() const override;
    std::string name() const override;
    int numChannels() const override { return static_cast<int>(_channels.size()); }
    // The live vector, not a copy: a loop that can cause a channel to be added or removed must run
    // over its own copy.
    const std::vector<ChannelPtr>& channels() const override { return _channels; }
    void removeChannel(const ChannelPtr& channel, bool immediately = false) override;
    int type() const override;
    std::shared_ptr<SoundClipParams> params() const override { return _params; }
    // Swaps the pointer alone; nothing is pushed to channels that are already playing.
    void setParams(std::shared_ptr<SoundClipParams> params) override { _params = std::move(params); }

    double length() const { return _length; }
    void setLength(double length);  // ms; only a positive length is kept

    // Reached from SoundClipChannel::onLoop(), usually while the calling channel still plays its
    // tail.
    void loopSoundHandler(SoundClipChannel& channel);
    void addChannel(const ChannelPtr& channel);

private:
    void onVolumeChanged(platform::events::Event& event);
    void onMuteChanged(platform::events::Event& event);
    void onChannelComplete(platform::events::Event& event);
    void listenToManager(bool listen);
    double volumeRandomization(double volume, double spread);
    double spawnIntensityRandomization(double spawn, double spread);
    double spread(double value, double spread, double top);

    // Not owned, and null when the constructor's default is used.
    ISoundManager* _manager;
    std::shared_ptr<platform::audio::Sound> _sound;
    std::shared_ptr<SoundClipParams> _params;
    std::vector<ChannelPtr> _channels;
    bool _muted = false;
    double _length = 0;
    // Held by reference, so the juggler has to outlive the clip.
    platform::animation::Juggler& _juggler;
    utils::RandomSource _random;
};

}  // namespace core::sounds::soundManager
