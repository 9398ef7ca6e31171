#pragma once

#include "platform/animation/Juggler.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundFactory.h"
#include "platform/runtime/Clock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace support::sounds {

class FakePlatform;

// A play of a FakeSound: its position runs with the platform's clock.
class FakeChannel : public platform::audio::SoundChannel {
public:
    FakeChannel(FakePlatform& platform, double length, double start, const platform::audio::SoundTransform& transform);

    double position() const override;
    platform::audio::SoundTransform soundTransform() const override { return _transform; }
    void setSoundTransform(const platform::audio::SoundTransform& transform) override { _transform = transform; }
    void stop() override;

    bool playing() const { return _playing; }
    double start() const { return _start; }
    int64_t startedAt() const { return _startedAt; }

private:
    friend class FakePlatform;
    FakePlatform& _platform;
    double _length;
    double _start;
    int64_t _startedAt;
    double _stoppedAt = 0;
    bool _playing = true;
    platform::audio::SoundTransform _transform;
};

// A sound of a given length; lengthKnown false makes it report 0, as a platform may.
class FakeSound : public platform::audio::Sound {
public:
    FakeSound(FakePlatform& platform, double length, bool lengthKnown = true)
        : _platform(platform), _length(length), _lengthKnown(lengthKnown)
    {}

    double length() const override { return _lengthKnown ? _length : 0; }
    std::shared_ptr<platform::audio::SoundChannel> play(double startMs,
                                                        const platform::audio::SoundTransform& transform) override;

private:
    FakePlatform& _platform;
    double _length;
    bool _lengthKnown;
};

// Time, tweens and plays under the test's control: advance() moves the clock a millisecond at a
// time, drives the juggler and ends every play that reaches its sound's end.
class FakePlatform {
public:
    platform::runtime::ManualClock clock;
    platform::animation::Juggler juggler;
    int freeVoices = 1000;

    std::shared_ptr<FakeSound> sound(double lengthMs, bool lengthKnown = true);
    void advance(int64_t ms);

    // Every play started, in order.
    const std::vector<std::shared_ptr<FakeChannel>>& plays() const { return _plays; }
    std::vector<std::shared_ptr<FakeChannel>> playing() const;

private:
    friend class FakeSound;
    friend class FakeChannel;
    std::vector<std::shared_ptr<FakeChannel>> _plays;
};

// Hands out FakeSounds: an MP3 "decodes" to a sound of the length written in its first bytes.
class FakeSoundFactory : public platform::audio::SoundFactory {
public:
    explicit FakeSoundFactory(FakePlatform& platform);

    std::shared_ptr<platform::audio::Sound> fromMp3(std::span<const uint8_t> bytes) override;
    std::shared_ptr<platform::audio::Sound> fromSamples(std::span<const uint8_t> bytes, int64_t frames,
                                                        const std::string& format, bool stereo,
                                                        int sampleRate) override;

    int decoded = 0;

private:
    FakePlatform& _platform;
};

}  // namespace support::sounds
