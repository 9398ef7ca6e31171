#include "platform/audio/SoundFactory.h"

#include "platform/audio/MixerSound.h"
#include "platform/audio/PcmDecoder.h"

#include <future>
#include <new>
#include <system_error>
#include <vector>

namespace platform::audio {

std::shared_ptr<Sound> SoundFactory::fromMp3(std::span<const uint8_t> bytes)
{
    // A pack of sounds decodes side by side while the start-up goes on.
    const int64_t frames = PcmDecoder::mp3Frames(bytes);
    if (frames <= 0) return nullptr;
    const double lengthMs = static_cast<double>(frames) * 1000.0 / PcmData::SAMPLE_RATE;
    MixerSound::PendingPcm pcm;
    try {
        pcm = std::async(std::launch::async,
                         [file = std::vector<uint8_t>(bytes.begin(),
                                                      bytes.end())]() mutable -> std::shared_ptr<const PcmData> {
                             // The future keeps this function: its copy of the file goes once decoded.
                             const auto dropFile = [&file] { std::vector<uint8_t>().swap(file); };
                             try {
                                 auto decoded = PcmDecoder::decodeMp3(file);
                                 dropFile();
                                 return decoded;
                             } catch (const std::bad_alloc&) {
                                 dropFile();
                                 return nullptr;  // too long to hold: a sound that plays nothing
                             }
                         })
                  .share();
    } catch (const std::system_error&) {  // no thread to spare: decoded here
        auto decoded = PcmDecoder::decodeMp3(bytes);
        return decoded ? std::make_shared<MixerSound>(*_engine, std::move(decoded)) : nullptr;
    }
    return std::make_shared<MixerSound>(*_engine, std::move(pcm), lengthMs);
}

std::shared_ptr<Sound> SoundFactory::fromSamples(std::span<const uint8_t> bytes, int64_t frames,
                                                 const std::string& format, bool stereo, int sampleRate)
{
    auto sampleFormat = format == "short" ? PcmDecoder::SampleFormat::Int16 : PcmDecoder::SampleFormat::Float32;
    auto pcm = PcmDecoder::convert(bytes, frames, sampleFormat, stereo ? 2 : 1, sampleRate);
    return pcm ? std::make_shared<MixerSound>(*_engine, std::move(pcm)) : nullptr;
}

}  // namespace platform::audio
