/*
 * Supplies the event type strings that ads dispatch and listeners match on, with one array for
 * walking through them.
 */
#pragma once

#include <array>
#include <string>

namespace platform::ads {

// The status notices an ad sends, as event types.
struct AdNotice {
    // Inline, so each source that includes this header shares one string object and no separate
    // definition is needed.
    static inline const std::string CLICK = "click";
    static inline const std::string FAILED = "failed";
    static inline const std::string HIDE = "hide";
    static inline const std::string SHOW = "show";
    static inline const std::string FETCH_FAILED = "fetch_failed";
    static inline const std::string AVAILABLE = "available";
    static inline const std::string INCENTIVE_COMPLETED = "incentive_completed";
    static inline const std::string INCENTIVE_INCOMPLETE = "incentive_incomplete";
    static inline const std::string AUDIO_FINISHED = "audio_finished";
    static inline const std::string AUDIO_STARTED = "audio_started";
    static inline const std::string ERROR = "error";
    static inline const std::string LOADED = "loaded";

    static const std::array<std::string, 12>& all()
    {
        // Built on the first call, from copies of the strings above. A call made while other
        // globals are still being set up could copy strings that are not constructed yet. A new
        // notice needs an entry here and a larger size in both array types: an extra entry alone
        // does not compile, and a larger size alone leaves an empty string at the end.
        static const std::array<std::string, 12> notices = {CLICK,
                                                            FAILED,
                                                            HIDE,
                                                            SHOW,
                                                            FETCH_FAILED,
                                                            AVAILABLE,
                                                            INCENTIVE_COMPLETED,
                                                            INCENTIVE_INCOMPLETE,
                                                            AUDIO_FINISHED,
                                                            AUDIO_STARTED,
                                                            ERROR,
                                                            LOADED};
        return notices;
    }
};

}  // namespace platform::ads
