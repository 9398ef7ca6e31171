#pragma once

#include "core/sounds/soundManager/ISoundClip.h"
#include "core/sounds/soundManager/ISoundClipChannel.h"
#include "platform/events/EventDispatcher.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core::sounds::soundManager {

class SoundClipParams;

// The sound manager's channel policy: the playback limit of a sound or family with its steal
// policy, and the mute flag and volume of each sound type, announced on the manager
// (SoundClipEvent::MUTE_CHANGED, VOLUME_CHANGED) so that every clip follows.
class SoundChannelPolicy {
public:
    using ClipPtr = std::shared_ptr<ISoundClip>;
    using Channels = std::vector<std::shared_ptr<ISoundClipChannel>>;

    static constexpr size_t TYPES = 3;

    explicit SoundChannelPolicy(platform::events::EventDispatcher& announcer) : _announcer(announcer) {}

    // Whether a play may start beside these playing channels: below the limit it may; at the
    // limit the policy "none" refuses and any other stops the channel it picks, in its clip.
    static bool admit(const Channels& channels, const SoundClipParams* params,
                      const std::map<std::string, ClipPtr>& clips);

    bool isMuted(int type) const;  // -1: all three
    double volume(int type) const;

    void mute(int type, bool muted);  // -1: all three
    void setVolume(int type, double volume);
    void reset();

private:
    static bool validType(int type) { return type >= 0 && type < static_cast<int>(TYPES); }
    void announceMute(int type, bool muted);
    void announceVolume(int type, double volume);

    platform::events::EventDispatcher& _announcer;
    std::array<bool, TYPES> _typeMuted{};
    std::array<double, TYPES> _typeVolume{1, 1, 1};
};

}  // namespace core::sounds::soundManager
