#pragma once

#include <string>
#include <vector>

// Encodes float samples (-1 to 1, interleaved when stereo) at 44100 Hz to a CBR MP3 with the
// encoder-delay tag, so a gapless decoder gives back exactly the frames that went in.
bool writeMp3(const std::string& path, const std::vector<float>& samples, int channels);
