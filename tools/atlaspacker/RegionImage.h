#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tools::atlaspacker {

// One picture that becomes a named atlas region; straight (not premultiplied) RGBA8.
// A region of width or height 0 is kept as an empty region.
struct RegionImage {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace tools::atlaspacker
