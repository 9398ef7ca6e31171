#pragma once

#include "platform/audio/SoundChannel.h"
#include "platform/events/EventDispatcher.h"

#include <functional>
#include <memory>

namespace core::sounds::soundManager {

// One play of a clip, with its repetitions. Sends "sce.complete" once when it ends.
class ISoundClipChannel : public platform::events::EventDispatcher {
public:
    using Callback = std::function<void()>;

    virtual void play(double volume = -1, double position = 0, double pan = 0) = 0;
    virtual void stop(bool immediately = false) = 0;
    virtual void pause() = 0;
    virtual void mute(bool muted = true) = 0;
    virtual void resume(bool forcePlay = true) = 0;

    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual bool muted() const = 0;
    virtual void setOnLoopComplete(Callback callback) = 0;
    virtual void setOnComplete(Callback callback) = 0;
    virtual void setNumLoops(int numLoops) = 0;
    virtual int numLoops() const = 0;
    // The platform play now running; null before the first, while paused and after the end.
    virtual std::shared_ptr<platform::audio::SoundChannel> channel() const = 0;
};

}  // namespace core::sounds::soundManager
