// sound_render <game folder> <sound id> <out.wav> [volume]: plays one sound of the sound settings
// through the game's mixer, at its settings' volume and pan, and writes what the mixer put out
// as a 32-bit float stereo WAV file, so it can be measured and listened to.
#include "core/sounds/soundManager/SoundClipParams.h"
#include "core/sounds/soundManager/utils/Utils.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PcmDecoder.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

using core::sounds::soundManager::SoundClipParams;
using core::sounds::soundManager::utils::Utils;
using platform::audio::Mixer;
using platform::audio::PcmData;
using platform::audio::PcmDecoder;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so a missing sound shows up
// later as one that does not decode.
std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Picks the decoder by extension, ignoring case: "Drop.WAV" goes to the WAV parser and every other
// name to the MP3 decoder. A WAV without sample data gives null, which main reports.
std::shared_ptr<PcmData> decode(const std::string& path)
{
    std::vector<uint8_t> bytes = readFile(path);
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!lower.ends_with(".wav")) return PcmDecoder::decodeMp3(bytes);
    auto wav = Utils::parseWavSound(bytes);
    if (!wav.data()) return nullptr;
    // Any format name other than "short" is read as 32-bit float.
    auto format = wav.format() == "short" ? PcmDecoder::SampleFormat::Int16 : PcmDecoder::SampleFormat::Float32;
    return PcmDecoder::convert(*wav.data(), wav.frames(), format, wav.stereo() ? 2 : 1, wav.samplesPerSec());
}

// Writes the low byte first whatever the host's byte order, as RIFF requires: 0x01020304 goes out
// as 04 03 02 01.
void put32(std::ofstream& out, uint32_t v)
{
    char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(bytes, 4);
}

void put16(std::ofstream& out, uint16_t v)
{
    char bytes[2] = {char(v), char(v >> 8)};
    out.write(bytes, 2);
}

bool writeWav(const std::string& path, const std::vector<float>& samples)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(float));
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 3);  // IEEE float
    put16(out, PcmData::CHANNELS);
    put32(out, PcmData::SAMPLE_RATE);
    // Bytes per second, then bytes per frame: with two channels of 4-byte floats a frame is 8
    // bytes. Both must agree with the channel count and sample size written around them.
    put32(out, PcmData::SAMPLE_RATE * PcmData::CHANNELS * sizeof(float));
    put16(out, PcmData::CHANNELS * sizeof(float));
    put16(out, 32);
    out.write("data", 4);
    put32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 5) {
        std::cerr << "usage: sound_render <game folder> <sound id> <out.wav> [volume]\n";
        return 2;
    }
    std::string folder = std::string(argv[1]) + "/";
    std::string id = argv[2];

    pugi::xml_document settings;
    if (!settings.load_file((folder + "assets/config/sounds.xml").c_str())) {
        std::cerr << "sound_render: cannot read " << folder << "assets/config/sounds.xml\n";
        return 1;
    }
    pugi::xml_node entry;
    // The loop does not stop at a match, so of several entries with the same id the last one wins.
    // An entry without an id attribute goes by the name derived from its path.
    for (pugi::xml_node sound : settings.child("sounds").children("sound")) {
        pugi::xml_attribute idAttribute = sound.attribute("id");
        auto name = idAttribute ? std::optional(std::string(idAttribute.value()))
                                : Utils::getAssetNameFromUrl(sound.attribute("path").value());
        if (name == id) entry = sound;
    }
    if (!entry) {
        std::cerr << "sound_render: no sound " << id << " in the settings\n";
        return 1;
    }
    SoundClipParams params(id);
    params.deserializeXML(entry);
    // A sound the game plays at a volume of its own (the music, set to 0) is heard at 1 here.
    double volume = argc == 5 ? std::atof(argv[4]) : (params.volume() > 0 ? params.volume() : 1);

    auto pcm = decode(folder + entry.attribute("path").value());
    if (!pcm) {
        std::cerr << "sound_render: " << entry.attribute("path").value() << " does not decode\n";
        return 1;
    }
    Mixer mixer(1);
    mixer.start(pcm, 0, volume, params.pan());
    std::vector<float> out, block(1024 * PcmData::CHANNELS);
    // Renders whole blocks of 1024 frames until the mixer reports that the sound has ended. The
    // length is then set from the source: a clip of 2000 frames keeps exactly 2000, whatever the
    // number of blocks.
    while (mixer.drainEnded().empty()) {
        mixer.render(block.data(), 1024);
        out.insert(out.end(), block.begin(), block.end());
    }
    out.resize(static_cast<size_t>(pcm->frames()) * PcmData::CHANNELS);  // the last block ran past the end

    float peak = 0;
    // The peak is taken over both channels together, after volume and pan, so it measures the
    // mixer's output and not the source file.
    for (float s : out) peak = std::max(peak, std::fabs(s));
    if (!writeWav(argv[3], out)) {
        std::cerr << "sound_render: cannot write " << argv[3] << "\n";
        return 1;
    }
    // A peak of 0.5 prints as about -6 dBFS; silence prints as minus infinity without taking the
    // logarithm of zero.
    std::cout << id << ": " << pcm->lengthMs() << " ms, peak " << (peak > 0 ? 20 * std::log10(peak) : -INFINITY)
              << " dBFS, volume " << volume << ", pan " << params.pan() << "\n";
    return 0;
}
