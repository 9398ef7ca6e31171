/*
 * Decides whether another play may start and keeps the mute flag and volume of the sound types. At
 * the limit admit either refuses or frees a place by stopping a channel through the clip that owns
 * it. Type changes are stored first and then sent as events on the announcer, from which the clips
 * pick them up.
 */
#include "core/sounds/soundManager/SoundChannelPolicy.h"

#include "core/sounds/soundManager/PlaybacksBehavior.h"
#include "core/sounds/soundManager/SoundClipEvent.h"
#include "core/sounds/soundManager/SoundClipParams.h"
#include "core/sounds/soundManager/SoundDefines.h"
#include "core/sounds/soundManager/utils/Utils.h"

#include <algorithm>

namespace core::sounds::soundManager {

bool SoundChannelPolicy::admit(const Channels& channels, const SoundClipParams* params,
                               const std::map<std::string, ClipPtr>& clips)
{
    // Without params there is no limit. With a limit of 3, two running channels let the play start
    // and three do not; the signed cast keeps a negative limit from turning into a huge unsigned
    // one.
    if (!params || static_cast<long long>(channels.size()) < params->maxPlaybacks()) return true;
    if (params->maxPlaybacksBehavior() == PlaybacksBehavior::NONE) return false;
    auto victim = utils::Utils::stealChannel(channels, params->maxPlaybacksBehavior());
    if (!victim) return true;
    // The channels may belong to several clips, so the owner is searched for; removing through it
    // keeps its list and listener in step.
    for (const auto& [clipName, clip] : clips) {
        const auto& own = clip->channels();
        if (std::find(own.begin(), own.end(), victim) != own.end()) {
            clip->removeChannel(victim, true);
            break;
        }
    }
    return true;
}

bool SoundChannelPolicy::isMuted(int type) const
{
    if (type == SoundDefines::TYPE_ALL)
        return std::all_of(_typeMuted.begin(), _typeMuted.end(), [](bool muted) { return muted; });
    return validType(type) && _typeMuted[static_cast<size_t>(type)];
}

double SoundChannelPolicy::volume(int type) const
{
    // An unknown type, and -1 as well, gives full volume.
    return validType(type) ? _typeVolume[static_cast<size_t>(type)] : 1;
}

void SoundChannelPolicy::mute(int type, bool muted)
{
    if (type == SoundDefines::TYPE_ALL) {
        for (int each = 0; each < static_cast<int>(TYPES); ++each) announceMute(each, muted);
    } else if (validType(type)) {
        announceMute(type, muted);
    }
}

void SoundChannelPolicy::setVolume(int type, double volume)
{
    if (type == SoundDefines::TYPE_ALL) {
        // Sends three events even for unchanged values, whereas a single type stays silent when
        // its volume is the same.
        for (int each = 0; each < static_cast<int>(TYPES); ++each) announceVolume(each, volume);
    } else if (validType(type) && _typeVolume[static_cast<size_t>(type)] != volume) {
        announceVolume(type, volume);
    }
}

void SoundChannelPolicy::reset()
{
    // Sends no events, so channels already playing are not told.
    _typeMuted = {};
    _typeVolume = {1, 1, 1};
}

void SoundChannelPolicy::announceMute(int type, bool muted)
{
    // Must precede the event, because SoundClip's handler reads the flag back from the manager.
    _typeMuted[static_cast<size_t>(type)] = muted;
    SoundClipEvent event(SoundClipEvent::MUTE_CHANGED, false, SoundClipEvent::TypeChange{type});
    _announcer.dispatchEvent(event);
}

void SoundChannelPolicy::announceVolume(int type, double volume)
{
    _typeVolume[static_cast<size_t>(type)] = volume;
    SoundClipEvent event(SoundClipEvent::VOLUME_CHANGED, false, SoundClipEvent::TypeChange{type});
    _announcer.dispatchEvent(event);
}

}  // namespace core::sounds::soundManager
