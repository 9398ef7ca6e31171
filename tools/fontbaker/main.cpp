// fontbaker --font-dir DIR --game-dir GAME --regions-dir REGIONS --stamp FILE RECIPE...
// Writes each face's description under GAME's texture folders 1x and 2x and its glyph images
// as atlas regions under REGIONS/1x and REGIONS/2x (font/<Face>_<code>.png), then the stamp.
#include "FontBaker.h"
#include "FontRecipe.h"

#include "atlaspacker/CommandLine.h"
#include "atlaspacker/PngFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tools::fontbaker;

namespace {

// Pairs a folder name with the factor passed to bake; the name does not give the factor.
struct Resolution {
    const char* folder;  // the game's resolution folder
    int scale;           // pixels a design unit
};
// The 2x folder holds images at 3 pixels a unit, so a glyph box of 18 units is 54 pixels wide
// there.
constexpr Resolution RESOLUTIONS[] = {{"1x", 1}, {"2x", 3}};

// Replaces an existing file and creates missing parent folders. Binary mode keeps line ends the
// same on each platform, and empty text leaves a zero-byte file.
void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Bakes the face afresh for each resolution. The description goes into the game tree, while the
// glyph images go to the regions folder for the atlas packer.
void writeFace(const FontRecipe& recipe, const std::string& fontDir, const fs::path& gameDir,
               const fs::path& regionsDir)
{
    for (const Resolution& res : RESOLUTIONS) {
        const BakedFont font = bake(recipe, fontDir, res.scale);
        writeText(gameDir / "assetsPlatformSpecific/textures" / res.folder / "fonts" / (recipe.face + ".xml"),
                  bmfontXml(font));
        const fs::path glyphDir = regionsDir / res.folder / "font";
        fs::create_directories(glyphDir);
        for (const BakedGlyph& glyph : font.glyphs) {
            // The path below the resolution folder becomes the region's name, such as
            // font/Face_65, so renaming files here renames regions.
            const fs::path file = glyphDir / (recipe.face + "_" + std::to_string(glyph.code) + ".png");
            // writePng refuses a side of 0, so a glyph without pixels becomes a zero-byte file,
            // which readPng turns back into an empty region.
            if (glyph.rgba.empty())
                writeText(file, "");  // an empty region: placed, but nothing to draw
            else
                tools::atlaspacker::writePng(file.string(), glyph.width * res.scale, glyph.height * res.scale,
                                             glyph.rgba);
        }
    }
}

}  // namespace

// Returns 2 for missing arguments and 1 for a failure while working.
int main(int argc, char** argv)
{
    try {
        const tools::atlaspacker::CommandLine line(argc, argv,
                                                   {"--font-dir", "--game-dir", "--regions-dir", "--stamp"});
        const std::string fontDir = line.get("--font-dir"), gameDir = line.get("--game-dir");
        const std::string regionsDir = line.get("--regions-dir"), stamp = line.get("--stamp");
        if (fontDir.empty() || gameDir.empty() || regionsDir.empty() || stamp.empty() || line.arguments.empty()) {
            std::cerr
                << "usage: fontbaker --font-dir DIR --game-dir GAME --regions-dir REGIONS --stamp FILE RECIPE...\n";
            return 2;
        }
        // Removes earlier glyphs so that characters dropped from a recipe do not linger and get
        // packed. It must run once before the loop over recipes: faces share the folder, and
        // clearing it for each face would delete the ones just written.
        for (const Resolution& res : RESOLUTIONS) fs::remove_all(fs::path(regionsDir) / res.folder / "font");
        for (const std::string& path : line.arguments) writeFace(readRecipe(path), fontDir, gameDir, regionsDir);
        // Written last, because an exception above skips it; a new stamp thus means that each
        // recipe got through.
        writeText(stamp, std::to_string(line.arguments.size()) + " faces\n");
    } catch (const std::exception& e) {
        std::cerr << "fontbaker: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
