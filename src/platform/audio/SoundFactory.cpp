#include "platform/audio/SoundFactory.h"

#include "platform/audio/MixerSound.h"
#include "platform/audio/PcmDecoder.h"

namespace platform::audio {

std::shared_ptr<Sound> SoundFactory::fromMp3(std::span<const uint8_t> bytes)
{
    auto pcm = PcmDecoder::decodeMp3(bytes);
    return pcm ? std::make_shared<MixerSound>(*_engine, std::move(pcm)) : nullptr;
}

std::shared_ptr<Sound> SoundFactory::fromSamples(std::span<const uint8_t> bytes, int64_t frames,
                                                 const std::string& format, bool stereo, int sampleRate)
{
    auto sampleFormat = format == "short" ? PcmDecoder::SampleFormat::Int16 : PcmDecoder::SampleFormat::Float32;
    auto pcm = PcmDecoder::convert(bytes, frames, sampleFormat, stereo ? 2 : 1, sampleRate);
    return pcm ? std::make_shared<MixerSound>(*_engine, std::move(pcm)) : nullptr;
}

}  // namespace platform::audio
