// artraster --out DIR --scale S SOURCE_DIR
// Every SVG under SOURCE_DIR becomes the atlas region named by its path inside that folder
// without ".svg" (grid/Tile_white.svg -> grid/Tile_white.png under DIR), drawn at S pixels a
// design unit; frame animations give one PNG a frame. DIR is emptied first, so a removed
// source leaves no stale region behind.
#include "SvgRasterizer.h"

#include "atlaspacker/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> sources(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void write(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const tools::atlaspacker::CommandLine line(argc, argv, {"--out", "--scale"});
        const fs::path out = line.get("--out");
        const double scale = std::stod(line.get("--scale", "0"));
        if (out.empty() || scale <= 0 || line.arguments.size() != 1) {
            std::cerr << "usage: artraster --out DIR --scale S SOURCE_DIR\n";
            return 2;
        }
        const fs::path root = line.arguments.front();
        fs::remove_all(out);
        for (const fs::path& file : sources(root)) {
            fs::path name = fs::relative(file, root);
            name.replace_extension();
            for (const auto& image : tools::artraster::rasterize(file.string(), name.generic_string(), scale))
                write(out / (image.name + ".png"), image.png);
        }
    } catch (const std::exception& e) {
        std::cerr << "artraster: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
