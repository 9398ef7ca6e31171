#pragma once

#include "RegionImage.h"

#include <string>

namespace tools::atlaspacker {

// Reads a PNG into straight RGBA8; a zero-byte file reads as an empty image. Throws on failure.
RegionImage readPng(const std::string& path, const std::string& regionName);

// Writes straight RGBA8 as PNG; throws on failure.
void writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace tools::atlaspacker
