/*
 * Turns the XML description of a bitmap font into plain metrics, glyphs and kerning pairs. Broken
 * XML or a missing font element throws; below that, missing elements and bad numbers fall back to
 * defaults, and entries without a usable character code are dropped.
 */
#include "core/ui/components/textfield/BitmapFontDescription.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace core::ui::components::textfield {

namespace {

double number(const pugi::xml_node& node, const char* name, double fallback)
{
    const pugi::xml_attribute attr = node.attribute(name);
    if (!attr) return fallback;
    const std::string_view text = attr.value();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite check. Trailing text is ignored, so
    // "12px" gives 12.
    if (error != std::errc() || end == text.data() || !std::isfinite(value)) return fallback;
    return value;
}

// A missing or unreadable attribute gives -1, and the callers skip every negative code.
int code(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_attribute attr = node.attribute(name);
    const std::string_view text = attr.value();
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end != text.data() ? value : -1;
}

}  // namespace

BitmapFontDescription BitmapFontDescription::parse(const std::string& xml)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result)
        throw std::invalid_argument(std::string("Bitmap font description is not valid XML: ") + result.description());
    const pugi::xml_node font = doc.child("font");
    if (!font) throw std::invalid_argument("Bitmap font description has no font element");

    BitmapFontDescription description;
    const pugi::xml_node info = font.child("info");
    if (const auto face = info.attribute("face")) description.face = face.value();
    description.size = number(info, "size", description.size);
    // Only "0" turns smoothing off; a missing attribute reads as an empty string and leaves it on.
    description.smooth = std::string_view(info.attribute("smooth").value()) != "0";
    const pugi::xml_node common = font.child("common");
    description.lineHeight = number(common, "lineHeight", description.lineHeight);
    description.base = number(common, "base", description.base);

    for (const pugi::xml_node c : font.child("chars").children("char")) {
        const int id = code(c, "id");
        if (id < 0) continue;  // no code unit can name it
        description.glyphs.push_back({id, number(c, "xoffset", 0), number(c, "yoffset", 0), number(c, "xadvance", 0)});
    }
    for (const pugi::xml_node k : font.child("kernings").children("kerning")) {
        const int first = code(k, "first");
        const int second = code(k, "second");
        // A pair needs both codes; a bad amount alone keeps the pair with 0.
        if (first < 0 || second < 0) continue;
        description.kernings.push_back({first, second, number(k, "amount", 0)});
    }
    return description;
}

}  // namespace core::ui::components::textfield
