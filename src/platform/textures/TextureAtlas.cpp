/*
 * Cuts one shared texture into named SubTextures, either listed in an XML text or added one at a
 * time. Both ways store through addRegion(), and lookups then read the same map. The map is sorted
 * by name, which the prefix searches depend on.
 */
#include "platform/textures/TextureAtlas.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace platform::textures {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const std::string& atlasXml)
    : TextureAtlas(std::move(texture))
{
    pugi::xml_document doc;
    if (!doc.load_string(atlasXml.c_str())) throw std::invalid_argument("Texture atlas XML does not parse");
    pugi::xml_node atlas = doc.child("TextureAtlas");
    if (!atlas) throw std::invalid_argument("Texture atlas XML has no TextureAtlas element");
    _imagePath = atlas.attribute("imagePath").as_string();

    // The texture is dereferenced here, so this constructor needs a non-null one.
    const double scale = _texture->scale();
    for (pugi::xml_node sub : atlas.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        if (name.empty()) continue;
        // Turns the XML's pixels into points: at scale 2, x="100" becomes 50. A missing attribute
        // reads as 0.
        auto number = [&](const char* key) { return sub.attribute(key).as_double() / scale; };
        Texture::Rectangle region{number("x"), number("y"), number("width"), number("height")};
        std::optional<Texture::Rectangle> frame;
        // A frame needs both of its sizes; without them the region is untrimmed and its size is
        // the drawn area's.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight"))
            frame = Texture::Rectangle{number("frameX"), number("frameY"), number("frameWidth"), number("frameHeight")};
        // When a name occurs twice in the XML, the later element wins.
        addRegion(name, region, frame);
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const
{
    auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

// Defined in this source file because only the member functions below use the template.
template <typename Visit>
void TextureAtlas::forEachWithPrefix(const std::string& prefix, Visit visit) const
{
    // Names sharing a prefix are neighbours in the sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch. An empty prefix visits every region. Order is by
    // character, so "a10" comes before "a2".
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it)
        visit(*it);
}

TextureAtlas::TextureList& TextureAtlas::getTextures(const std::string& prefix, TextureList& result) const
{
    forEachWithPrefix(prefix, [&](const auto& entry) { result.push_back(entry.second); });
    return result;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const
{
    std::vector<std::string> names;
    forEachWithPrefix(prefix, [&](const auto& entry) { names.push_back(entry.first); });
    return names;
}

void TextureAtlas::addRegion(const std::string& name, const Texture::Rectangle& region,
                             std::optional<Texture::Rectangle> frame)
{
    // Replaces a region of the same name; textures already handed out stay alive through their
    // shared pointers.
    _regions[name] = std::make_shared<SubTexture>(_texture, region, false, frame);
}

void TextureAtlas::removeRegion(const std::string& name)
{
    // An unknown name is ignored.
    _regions.erase(name);
}

void TextureAtlas::dispose()
{
    if (_texture) _texture->dispose();
}

}  // namespace platform::textures
