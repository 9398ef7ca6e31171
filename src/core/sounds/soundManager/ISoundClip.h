/*
 * Sets the contract between a registered sound and its users: play returns a channel for that one
 * play, while the other calls act on the sound as a whole.
 */
#pragma once

#include "core/sounds/soundManager/ISoundClipChannel.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace core::sounds::soundManager {

class SoundClipParams;

// One registered sound: its settings and the channels playing or paused.
class ISoundClip : public platform::events::EventDispatcher {
public:
    using Callback = ISoundClipChannel::Callback;
    using ChannelPtr = std::shared_ptr<ISoundClipChannel>;

    // In SoundClip a volume of zero or less and a pan of 0 mean that the settings decide. The
    // result can be null, as it is after destroy.
    virtual ChannelPtr play(double volume = -1, int numLoops = -2, double startPosition = 0, Callback onComplete = {},
                            Callback onLoop = {}, double pan = 0) = 0;
    virtual void stop(bool immediately = false) = 0;
    virtual void pause() = 0;
    virtual void resume(bool forcePlay = false) = 0;
    virtual void mute(bool muted) = 0;
    virtual void destroy() = 0;

    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual std::string name() const = 0;
    virtual int numChannels() const = 0;
    virtual const std::vector<ChannelPtr>& channels() const = 0;
    // Stops the channel as well as taking it off the list.
    virtual void removeChannel(const ChannelPtr& channel, bool immediately = false) = 0;
    virtual int type() const = 0;
    virtual std::shared_ptr<SoundClipParams> params() const = 0;
    virtual void setParams(std::shared_ptr<SoundClipParams> params) = 0;
};

}  // namespace core::sounds::soundManager
