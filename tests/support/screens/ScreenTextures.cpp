/*
 * Loads numbered atlas pages once, then answers texture lookups from them by exact name or by
 * prefix. Names that no page has are noted and can be given a plain square instead.
 */
#include "support/screens/ScreenTextures.h"

#include "platform/net/ImageDecoder.h"
#include "platform/textures/Texture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace support::screens {

namespace {

constexpr uint32_t STAND_IN_COLOR = 0xFF808080;

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

ScreenTextures::ScreenTextures(const std::string& textureFolder, bool standIns) : _standIns(standIns)
{
    // Pages must be numbered from 0 without a gap: with 0, 1 and 3 on disk, page 3 is not loaded.
    // A PNG that does not decode ends the loading too.
    for (int page = 0;; ++page) {
        const std::filesystem::path base = textureFolder + "/gameAtlas" + std::to_string(page);
        if (!std::filesystem::exists(base.string() + ".xml")) break;
        const std::string png = readFile(base.string() + ".png");
        const auto bitmap =
            platform::net::ImageDecoder::decode(reinterpret_cast<const uint8_t*>(png.data()), png.size());
        if (!bitmap) break;
        _atlases.emplace_back(platform::textures::Texture::fromBitmapData(*bitmap, false),
                              readFile(base.string() + ".xml"));
    }
}

ScreenTextures::TexturePtr ScreenTextures::getTextureInAtlas(const std::string& name) const
{
    for (const auto& atlas : _atlases)
        if (auto region = atlas.getTexture(name)) return region;
    _missing.insert(name);
    if (!_standIns || name.empty()) return nullptr;
    // One square for each name, so repeated requests get the same texture.
    auto& standIn = _standInTextures[name];
    if (!standIn)
        standIn = platform::textures::Texture::fromColor(STAND_IN_SIZE, STAND_IN_SIZE, STAND_IN_COLOR, false, 1);
    return standIn;
}

ScreenTextures::TextureList& ScreenTextures::getTextures(const std::string& prefix, TextureList& result)
{
    // A remembered prefix leaves the caller's list untouched, so callers must use the returned
    // reference, not the argument.
    if (const auto it = _prefixes.find(prefix); it != _prefixes.end()) return it->second;
    TextureList found;
    for (const auto& atlas : _atlases) atlas.getTextures(prefix, found);
    if (found.empty()) return result;
    result.insert(result.end(), found.begin(), found.end());
    return _prefixes[prefix] = result;
}

}  // namespace support::screens
