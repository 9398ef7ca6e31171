/*
 * Names the events exchanged about sound clips and carries their data, which travels as std::any,
 * so a receiver has to cast it back to the exact type that was put in.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace core::sounds::soundManager {

class SoundClipEvent : public platform::events::Event {
public:
    static inline const std::string LOADED = "sce.loaded";
    static inline const std::string VOLUME_CHANGED = "sce.volchanged";
    static inline const std::string MUTE_CHANGED = "sce.mutechanged";
    static inline const std::string TYPE_OFF = "sce.typeoff";
    static inline const std::string TYPE_ON = "sce.typeon";
    // SoundClipChannel sends this once, for a stop or a failed start as well as for a natural end.
    static inline const std::string COMPLETE = "sce.complete";
    static inline const std::string LOOP = "sce.loop";

    // The data of VOLUME_CHANGED and MUTE_CHANGED.
    struct TypeChange {
        int _type = 0;
    };

    explicit SoundClipEvent(std::string type, bool bubbles = false, std::any data = {})
        : Event(std::move(type), bubbles, std::move(data))
    {}
};

}  // namespace core::sounds::soundManager
