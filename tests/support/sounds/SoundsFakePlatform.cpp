/*
 * Simulates audio playback on a manual clock. A sound creates channels, a channel works out its
 * position from the clock, and advance moves time on and ends the channels that have reached their
 * length. The factory makes sounds that have a duration but no audio data.
 */
#include "support/sounds/SoundsFakePlatform.h"

#include <algorithm>
#include <string>

namespace support::sounds {

FakeChannel::FakeChannel(FakePlatform& platform, double length, double start,
                         const platform::audio::SoundTransform& transform)
    : _platform(platform), _length(length), _start(start), _startedAt(platform.clock.now()), _transform(transform)
{}

double FakeChannel::position() const
{
    if (!_playing) return _stoppedAt;
    // A 500 ms sound started at 200 stands at 300 after 100 ms, and never goes past 500.
    return std::min(_length, _start + static_cast<double>(_platform.clock.now() - _startedAt));
}

void FakeChannel::stop()
{
    if (!_playing) return;
    // Read the position while the channel still counts as playing; afterwards position() returns
    // the stored value.
    _stoppedAt = position();
    _playing = false;
}

std::shared_ptr<platform::audio::SoundChannel> FakeSound::play(double startMs,
                                                               const platform::audio::SoundTransform& transform)
{
    // Live channels use up the voices: with freeVoices at 2 and two playing, the third play gives
    // null.
    if (_platform.freeVoices <= static_cast<int>(_platform.playing().size())) return nullptr;
    auto channel = std::make_shared<FakeChannel>(_platform, _length, std::max(0.0, startMs), transform);
    _platform._plays.push_back(channel);
    return channel;
}

std::shared_ptr<FakeSound> FakePlatform::sound(double lengthMs, bool lengthKnown)
{
    return std::make_shared<FakeSound>(*this, lengthMs, lengthKnown);
}

std::vector<std::shared_ptr<FakeChannel>> FakePlatform::playing() const
{
    std::vector<std::shared_ptr<FakeChannel>> live;
    for (const auto& play : _plays)
        if (play->_playing) live.push_back(play);
    return live;
}

void FakePlatform::advance(int64_t ms)
{
    // Single milliseconds let a 250 ms sound end on exactly the 250th step, after that step's
    // juggler calls.
    for (int64_t i = 0; i < ms; ++i) {
        clock.advance(1);
        juggler.advanceTime(0.001);
        // playing() returns a copy, so a listener may start sounds during the loop. It may also
        // stop one that is still to come, hence the second check of _playing.
        for (const auto& play : playing())
            if (play->_playing && play->position() >= play->_length) {
                // Stopped before the event, so a listener that starts the next sound finds the
                // voice free.
                play->stop();
                play->dispatchEventWith(platform::audio::SoundChannel::SOUND_COMPLETE);
            }
    }
}

FakeSoundFactory::FakeSoundFactory(FakePlatform& platform) : _platform(platform) {}

std::shared_ptr<platform::audio::Sound> FakeSoundFactory::fromMp3(std::span<const uint8_t> bytes)
{
    // The bytes are text such as "MP3:1500", which makes a 1500 ms sound. Without that prefix the
    // result is null and decoded does not count it; a prefix with no number after it makes
    // std::stod throw.
    std::string text(bytes.begin(), bytes.end());
    if (text.rfind("MP3:", 0) != 0) return nullptr;
    ++decoded;
    return _platform.sound(std::stod(text.substr(4)));
}

std::shared_ptr<platform::audio::Sound> FakeSoundFactory::fromSamples(std::span<const uint8_t>, int64_t frames,
                                                                      const std::string&, bool, int sampleRate)
{
    ++decoded;
    // Frames to milliseconds: 22050 frames at a rate of 44100 last 500 ms.
    return _platform.sound(static_cast<double>(frames) * 1000 / sampleRate);
}

}  // namespace support::sounds
