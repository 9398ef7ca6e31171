/*
 * Ties one mixer voice to a channel object. The constructor registers it with the engine under its
 * handle; stop(), a natural end and destruction each unregister it through release(), after which
 * position() answers from the cached value.
 */
#include "platform/audio/MixerChannel.h"

#include "platform/audio/AudioEngine.h"

namespace platform::audio {

MixerChannel::MixerChannel(AudioEngine& engine, VoiceHandle handle, double lengthMs, const SoundTransform& transform)
    : _engine(&engine), _handle(handle), _lengthMs(lengthMs), _transform(transform)
{
    _engine->attach(_handle, this);
    _lastPosition = _engine->mixer().positionMs(_handle);
}

MixerChannel::~MixerChannel()
{
    release();
}

double MixerChannel::position() const
{
    if (_active && _engine) {
        double at = _engine->position(_handle);
        if (at >= 0) _lastPosition = at;
    }
    return _lastPosition;
}

void MixerChannel::setSoundTransform(const SoundTransform& transform)
{
    _transform = transform;
    if (_active && _engine) _engine->mixer().setVolumeAndPan(_handle, transform.volume, transform.pan);
}

void MixerChannel::stop()
{
    if (!_active || !_engine) return;
    // Caches the position while the handle still reaches the voice; after the stop the mixer would
    // answer -1.
    position();
    _engine->mixer().stop(_handle);
    release();
}

void MixerChannel::release()
{
    if (_active && _engine) _engine->detach(_handle);
    _active = false;
}

void MixerChannel::onVoiceEnded()
{
    _lastPosition = _lengthMs;
    // Comes before the event, so listeners find the channel already inactive, at its full length.
    release();
    dispatchEventWith(SOUND_COMPLETE);
}

}  // namespace platform::audio
