// The ten faces in the built game tree: every glyph a face promises has its atlas region,
// and the 2x faces keep the size while tripling every metric.
#include "setting/AssetsHelper.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace {

std::string textures(const std::string& folder)
{
    return std::string(TAVVIX_GAME_DIR) + "/assetsPlatformSpecific/textures/" + folder + "/";
}

struct Size {
    int width, height;
};

// Maps a region name to its size over the first atlases pages of a folder; a name found again on a
// later page replaces the earlier entry.
std::map<std::string, Size> regions(const std::string& folder, int atlases)
{
    std::map<std::string, Size> found;
    for (int i = 0; i < atlases; ++i) {
        pugi::xml_document doc;
        const std::string path = textures(folder) + "gameAtlas" + std::to_string(i) + ".xml";
        EXPECT_TRUE(doc.load_file(path.c_str())) << path;
        for (auto sub : doc.child("TextureAtlas").children("SubTexture"))
            found[sub.attribute("name").value()] = {sub.attribute("width").as_int(), sub.attribute("height").as_int()};
    }
    return found;
}

// Returns the document itself because pugixml nodes are only handles into it: a caller that keeps
// nodes must keep the document as well.
pugi::xml_document loadFace(const std::string& folder, const std::string& face)
{
    pugi::xml_document doc;
    const std::string path = textures(folder) + "fonts/" + face + ".xml";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    return doc;
}

// Ids come in file order, so comparing the result with a list checks the order of the glyphs as
// well as the set.
std::vector<int> codes(const pugi::xml_document& doc)
{
    std::vector<int> ids;
    for (auto c : doc.child("font").child("chars").children("char")) ids.push_back(c.attribute("id").as_int());
    return ids;
}

}  // namespace

TEST(GeneratedFonts, EveryPromisedGlyphHasARegionOfItsSize)
{
    for (const auto& [folder, atlases] : std::vector<std::pair<std::string, int>>{{"1x", 1}, {"2x", 2}}) {
        const auto atlas = regions(folder, atlases);
        for (const std::string& face : setting::AssetsHelper::FONTS) {
            const auto doc = loadFace(folder, face);
            EXPECT_EQ(std::string(doc.child("font").child("info").attribute("face").value()), face);
            for (auto c : doc.child("font").child("chars").children("char")) {
                // The id is pasted in as text: the letter A, id 65, is looked up as font/, the
                // face name and then _65.
                const std::string name = "font/" + face + "_" + c.attribute("id").value();
                const auto it = atlas.find(name);
                // Fatal, because the iterator is dereferenced just below.
                ASSERT_NE(it, atlas.end()) << folder << " " << name;
                EXPECT_EQ(it->second.width, c.attribute("width").as_int()) << folder << " " << name;
                EXPECT_EQ(it->second.height, c.attribute("height").as_int()) << folder << " " << name;
            }
        }
    }
}

TEST(GeneratedFonts, FacesHoldTheirCharacterSets)
{
    std::vector<int> printable, digits;
    // Codes 32 to 126 make 95 characters, from the space to the tilde.
    for (int c = 32; c <= 126; ++c) printable.push_back(c);
    for (int c = '0'; c <= '9'; ++c) digits.push_back(c);
    std::vector<int> withoutBar = printable;
    // Drops one character, leaving 94 in the same order.
    std::erase(withoutBar, '|');

    for (const std::string& face : setting::AssetsHelper::FONTS) {
        const auto ids = codes(loadFace("1x", face));
        if (face == "CenturyGothicWhiteBig")
            EXPECT_EQ(ids, withoutBar) << face;
        else if (face.ends_with("Numbers"))
            EXPECT_EQ(ids, digits) << face;
        else
            EXPECT_EQ(ids, printable) << face;
    }
}

TEST(GeneratedFonts, TwoXKeepsTheSizeAndTriplesEveryMetric)
{
    for (const std::string& face : setting::AssetsHelper::FONTS) {
        // Both documents are named so that they outlive the nodes taken from them.
        const auto oneDoc = loadFace("1x", face);
        const auto twoDoc = loadFace("2x", face);
        const auto one = oneDoc.child("font");
        const auto two = twoDoc.child("font");
        // The nominal size stays equal while the metrics below must be exactly three times as
        // large: a lineHeight of 20 needs 60, without the pixel of slack.
        EXPECT_EQ(one.child("info").attribute("size").as_int(), two.child("info").attribute("size").as_int()) << face;
        for (const char* attr : {"lineHeight", "base"})
            EXPECT_EQ(3 * one.child("common").attribute(attr).as_int(), two.child("common").attribute(attr).as_int())
                << face;
        // Walks the 1x glyphs in step with the 2x loop, which relies on both files listing the
        // same glyphs in the same order.
        auto c1 = one.child("chars").children("char").begin();
        for (auto c2 : two.child("chars").children("char")) {
            for (const char* attr : {"id", "width", "height", "xoffset", "yoffset", "xadvance"}) {
                // An id names a character and is no measure, so it must be equal; this also shows
                // when the two walks pair different glyphs.
                const int factor = std::string(attr) == "id" ? 1 : 3;
                EXPECT_EQ(factor * c1->attribute(attr).as_int(), c2.attribute(attr).as_int()) << face << " " << attr;
            }
            ++c1;
        }
        const auto k1 = one.child("kernings");
        const auto k2 = two.child("kernings");
        EXPECT_EQ(k1.attribute("count").as_int(), k2.attribute("count").as_int()) << face;
        // A face without kerning gives an empty node here and skips the comparison. Otherwise the
        // first pair stands for the rest.
        if (auto first = k1.first_child()) {
            EXPECT_EQ(3 * first.attribute("amount").as_int(), k2.first_child().attribute("amount").as_int()) << face;
        }
    }
}
