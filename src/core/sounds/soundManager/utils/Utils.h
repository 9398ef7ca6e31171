#pragma once

#include "core/sounds/soundManager/utils/Wav.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace core::sounds::soundManager {
class ISoundClipChannel;
}  // namespace core::sounds::soundManager

namespace core::sounds::soundManager::utils {

// A uniform number in [0, 1).
using RandomSource = std::function<double()>;

class Utils {
public:
    using ChannelPtr = std::shared_ptr<ISoundClipChannel>;

    // Seeded from the system once.
    static RandomSource systemRandom();

    // The channel a play at the limit takes over under the policy, by playback position (a paused
    // channel counts as at 0) or by volume; null for any other policy or no channels.
    static ChannelPtr stealChannel(const std::vector<ChannelPtr>& channels, const std::string& maxPlaybacksBehavior);

    // A pan from a horizontal position on a screen of appWidth.
    static double pan(double x, double appWidth);

    // "assets/sounds/Button%20Click.mp3" gives "Button Click": the run of letters, digits,
    // underscores, blanks and hyphens after the last slash; none when that run is empty.
    static std::optional<std::string> getAssetNameFromUrl(const std::string& url);

    // "family#2" gives ("family", "2"); none without "#".
    static std::optional<std::pair<std::string, std::string>> getMultiSoundName(const std::string& name);

    // A shuffled copy.
    static std::vector<std::string> shuffleArray(const std::vector<std::string>& list, const RandomSource& random);

    // Reads a RIFF WAVE file of 16-bit integer or 32-bit float PCM, one or two channels. Anything
    // else, or a file cut short, gives a Wav without data.
    static Wav parseWavSound(std::span<const uint8_t> snd);
};

}  // namespace core::sounds::soundManager::utils
