#pragma once

#include "RegionImage.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tools::atlaspacker {

struct PackOptions {
    int maxSize = 4096;  // widest and tallest page
    int maxPages = 1;
    int padding = 2;  // transparent gap around every region, against filtering bleed
};

struct Placement {
    size_t region = 0;  // index into the packed region list
    int x = 0;
    int y = 0;
};

struct AtlasPage {
    int width = 1;
    int height = 1;
    std::vector<Placement> placements;
};

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Regions under this prefix named <animation>_<number> are one animation's frames.
inline const std::string ANIMATION_PREFIX = "animations/";

// Packs the regions onto as few pages as they need, the same way for the same input.
// Empty regions go on the first page without taking room; an animation's frames go in a grid on
// one page, row by row in name order. Throws PackError on duplicate
// names, a region larger than a page, or more pages than allowed.
std::vector<AtlasPage> pack(const std::vector<RegionImage>& regions, const PackOptions& options);

// The page's pixels, straight RGBA8. Each region's edge pixels are repeated `extrude` pixels
// into the padding around it, so a stretched region filtered at its border blends with its own
// colour instead of the transparent gap (no seam where a frame's pieces join).
std::vector<uint8_t> composePage(const AtlasPage& page, const std::vector<RegionImage>& regions, int extrude = 0);

// The atlas description of one page, regions sorted by name.
std::string atlasXml(const AtlasPage& page, const std::vector<RegionImage>& regions, const std::string& imagePath);

// Writes <baseName><i>.png and .xml for i in [0, pageCount): pages the regions did not need
// are written empty, so a loader that expects them finds them.
void writeAtlases(const std::string& directory, const std::string& baseName, int pageCount,
                  const std::vector<RegionImage>& regions, const PackOptions& options);

}  // namespace tools::atlaspacker
