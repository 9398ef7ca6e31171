// atlaspacker --out DIR --pages N [--max-size S] [--padding P] REGION_DIR...
// Every PNG under a region folder becomes the region named by its path inside that folder
// without ".png" (font/Face_65.png -> "font/Face_65"); a zero-byte PNG is an empty region.
#include "AtlasPacker.h"
#include "CommandLine.h"
#include "PngFile.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tools::atlaspacker;

namespace {

std::vector<RegionImage> readRegions(const std::vector<std::string>& folders)
{
    std::vector<RegionImage> regions;
    for (const std::string& folder : folders) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            fs::path name = fs::relative(file, folder);
            name.replace_extension();
            regions.push_back(readPng(file.string(), name.generic_string()));
        }
    }
    return regions;
}

int usage()
{
    std::cerr << "usage: atlaspacker --out DIR --pages N [--max-size S] [--padding P] REGION_DIR...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const CommandLine line(argc, argv, {"--out", "--pages", "--max-size", "--padding"});
        PackOptions options;
        options.maxSize = std::stoi(line.get("--max-size", std::to_string(options.maxSize)));
        options.padding = std::stoi(line.get("--padding", std::to_string(options.padding)));
        const int pages = std::stoi(line.get("--pages", "1"));
        const std::string out = line.get("--out");
        if (out.empty() || pages < 1) return usage();
        writeAtlases(out, "gameAtlas", pages, readRegions(line.arguments), options);
    } catch (const std::exception& e) {
        std::cerr << "atlaspacker: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
