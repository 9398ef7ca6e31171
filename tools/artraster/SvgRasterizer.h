#pragma once

#include <string>
#include <vector>

namespace tools::artraster {

// One picture drawn from an SVG source, ready to be written as a region PNG.
struct RasterImage {
    std::string name;  // the atlas region name
    int width = 0;
    int height = 0;
    std::vector<unsigned char> png;  // encoded
};

// Draws an SVG whose width and height are given in design units at `scale` pixels a unit, each
// side rounded to whole pixels. A source whose top-level groups carry the ids frame_00, frame_01,
// ... is a frame animation: each frame becomes its own picture "<name>_00", "<name>_01", ...
// in that order. Throws std::runtime_error on a source librsvg cannot read or size.
std::vector<RasterImage> rasterize(const std::string& svgPath, const std::string& regionName, double scale);

}  // namespace tools::artraster
