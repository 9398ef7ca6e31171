/*
 * Encodes the whole clip in memory in one pass: LAME is configured, the samples are split into two
 * channels, encoded and flushed into one buffer, and the tag frame is laid over its start before
 * the file is opened.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <cstdio>
#include <fstream>

bool writeMp3(const std::string& path, const std::vector<float>& samples, int channels)
{
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, 44100);
    lame_set_out_samplerate(lame, 44100);
    lame_set_num_channels(lame, channels);
    lame_set_mode(lame, channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame, channels == 1 ? 128 : 160);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }

    int frames = static_cast<int>(samples.size()) / channels;
    std::vector<float> left(frames), right(frames);
    for (int i = 0; i < frames; ++i) {
        left[i] = samples[i * channels];
        // For mono, channels - 1 is 0, so both sides read the same sample; for stereo, frame 3
        // reads samples 6 and 7.
        right[i] = samples[i * channels + channels - 1];
    }
    // 1.25 bytes a sample plus 7200 is LAME's worst case for one encode call; the rest leaves room
    // for the flush.
    std::vector<unsigned char> out(static_cast<size_t>(1.25 * frames + 7200 + 16384));
    int written = lame_encode_buffer_ieee_float(lame, left.data(), right.data(), frames, out.data(),
                                                static_cast<int>(out.size()));
    if (written < 0) {
        lame_close(lame);
        return false;
    }
    int flushed = lame_encode_flush(lame, out.data() + written, static_cast<int>(out.size()) - written);
    out.resize(static_cast<size_t>(written + (flushed > 0 ? flushed : 0)));

    // The first frame was reserved for the tag that carries the delay and padding.
    unsigned char tag[4096];
    // The tag is complete only after the flush, and it needs the encoder still open.
    size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= out.size()) std::copy(tag, tag + tagSize, out.begin());
    lame_close(lame);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}
