/*
 * Checks the atlas packer from a list of regions through to pages, XML and pixels. The tests make
 * small regions, hand them to pack() and follow each placement's index back to its source image.
 * One helper checks bounds and overlap on a page. Around it stand tests for the limits that raise
 * PackError, for the XML entries, for copied and extruded pixels and for animation frames that
 * must stay together.
 */
#include "atlaspacker/AtlasPacker.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <vector>

using namespace tools::atlaspacker;

namespace {

// All four channels get the same value, so a single byte of a pixel tells which region it came
// from. A 3 x 2 region holds 3 * 2 * 4 = 24 bytes.
RegionImage solid(const std::string& name, int width, int height, uint8_t value = 200)
{
    RegionImage image{name, width, height, {}};
    image.rgba.assign(static_cast<size_t>(width) * height * 4, value);
    return image;
}

// Edges are half-open, so rectangles that merely touch do not overlap: with x 0 and width 4 beside
// x 4, the test 4 < 0 + 4 is false.
struct Rect {
    int x, y, w, h;
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// Compares each rectangle with those before it, so every pair on the page is checked once. regions
// must be the list that pack() got, because a placement refers to its region by index.
void expectDisjointInside(const AtlasPage& page, const std::vector<RegionImage>& regions)
{
    std::vector<Rect> rects;
    for (const Placement& p : page.placements) {
        const RegionImage& r = regions[p.region];
        // A region without width covers no pixels, so its position cannot break a rule.
        if (r.width == 0) continue;
        Rect rect{p.x, p.y, r.width, r.height};
        EXPECT_GE(rect.x, 0);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.x + rect.w, page.width) << r.name;
        EXPECT_LE(rect.y + rect.h, page.height) << r.name;
        for (const Rect& other : rects) EXPECT_FALSE(rect.overlaps(other)) << r.name;
        rects.push_back(rect);
    }
}

}  // namespace

TEST(AtlasPacker, PacksMixedSizesWithoutOverlapAndTheSameEveryTime)
{
    std::vector<RegionImage> regions;
    // Widths run from 5 to 64 and heights from 3 to 47 without a repeat, since 7 and 60 share no
    // factor, nor do 13 and 45. Region 9 is 5 + 63 % 60 = 8 wide and 3 + 117 % 45 = 30 high.
    for (int i = 0; i < 40; ++i)
        regions.push_back(solid("r/" + std::to_string(i), 5 + (i * 7) % 60, 3 + (i * 13) % 45));
    const auto pages = pack(regions, {});
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].placements.size(), regions.size());
    expectDisjointInside(pages[0], regions);
    // The list is packed a second time from scratch, so any difference in the layout that the XML
    // records would show.
    EXPECT_EQ(atlasXml(pages[0], regions, "a.png"), atlasXml(pack(regions, {})[0], regions, "a.png"));
}

TEST(AtlasPacker, OverflowsOntoFurtherPagesOnlyWhenAllowed)
{
    std::vector<RegionImage> regions;
    for (int i = 0; i < 6; ++i) regions.push_back(solid("big" + std::to_string(i), 100, 100));
    PackOptions options;
    options.maxSize = 256;
    options.maxPages = 3;
    const auto pages = pack(regions, options);
    // A side of 256 takes two squares of 100, so at most four fit on a page and six need two. The
    // limit of 3 shows that no spare page is added.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].placements.size() + pages[1].placements.size(), regions.size());
    for (const auto& page : pages) expectDisjointInside(page, regions);

    // On a single page some of the six find no room, and pack() must throw instead of returning
    // part of them.
    options.maxPages = 1;
    EXPECT_THROW(pack(regions, options), PackError);
}

TEST(AtlasPacker, RefusesDuplicateNamesAndRegionsLargerThanAPage)
{
    // The sizes differ, so the name alone is what clashes.
    EXPECT_THROW(pack({solid("a", 4, 4), solid("a", 2, 2)}, {}), PackError);
    PackOptions options;
    options.maxSize = 64;
    // 63 would fit into 64 by itself; the default padding of 2 on just one side already makes it
    // 65.
    EXPECT_THROW(pack({solid("wide", 63, 4)}, options), PackError);
}

TEST(AtlasPacker, KeepsEmptyRegionsAsZeroSizedEntriesSortedByName)
{
    // The input is deliberately not in name order, so the sorted list expected below cannot come
    // from the input order. The middle entry has no size and no pixels, like the glyph of a space,
    // code 32.
    const std::vector<RegionImage> regions{solid("font/F_65", 3, 4), {"font/F_32", 0, 0, {}}, solid("b/x", 2, 2)};
    const auto pages = pack(regions, {});
    ASSERT_EQ(pages.size(), 1u);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(atlasXml(pages[0], regions, "gameAtlas0.png").c_str()));
    const auto atlas = doc.child("TextureAtlas");
    EXPECT_STREQ(atlas.attribute("imagePath").value(), "gameAtlas0.png");
    std::vector<std::string> names;
    for (auto sub : atlas.children("SubTexture")) names.push_back(sub.attribute("name").value());
    EXPECT_EQ(names, (std::vector<std::string>{"b/x", "font/F_32", "font/F_65"}));
    const auto space = atlas.find_child_by_attribute("SubTexture", "name", "font/F_32");
    EXPECT_EQ(space.attribute("width").as_int(), 0);
    EXPECT_EQ(space.attribute("height").as_int(), 0);
}

TEST(AtlasPacker, ComposedPageHoldsEachRegionsPixelsAtItsPlace)
{
    // Different fill values make swapped regions show up.
    const std::vector<RegionImage> regions{solid("a", 3, 2, 10), solid("b", 2, 5, 99)};
    const auto page = pack(regions, {})[0];
    const auto pixels = composePage(page, regions);
    for (const Placement& p : page.placements) {
        const RegionImage& r = regions[p.region];
        // Rows are page.width pixels long with 4 bytes each. Comparing with rgba[0] is enough
        // because each region has one colour throughout.
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                EXPECT_EQ(pixels[(static_cast<size_t>(p.y + y) * page.width + p.x + x) * 4], r.rgba[0]) << r.name;
    }
}

TEST(AtlasPacker, ExtrudesEachRegionsEdgesIntoItsPaddingOnly)
{
    // Two regions side by side with the default padding of 2: one pixel of each edge repeated.
    RegionImage grad{"g", 2, 2, {1, 1, 1, 255, 2, 2, 2, 255, 3, 3, 3, 255, 4, 4, 4, 255}};
    // The four pixels of the first region all differ, so repeating the wrong edge pixel cannot
    // pass unnoticed.
    const std::vector<RegionImage> regions{grad, solid("s", 2, 2, 50)};
    const auto page = pack(regions, {})[0];
    const auto pixels = composePage(page, regions, 1);
    auto at = [&](int x, int y) { return pixels[(static_cast<size_t>(y) * page.width + x) * 4]; };
    for (const Placement& p : page.placements) {
        const RegionImage& r = regions[p.region];
        const auto edge = [&](int x, int y) { return r.rgba[(static_cast<size_t>(y) * r.width + x) * 4]; };
        // For the region g the checks expect 1 left of its top row, 4 right of its second row and
        // 3 at the lower left corner.
        EXPECT_EQ(at(p.x - 1, p.y), edge(0, 0)) << r.name;
        EXPECT_EQ(at(p.x + r.width, p.y + 1), edge(r.width - 1, 1)) << r.name;
        EXPECT_EQ(at(p.x - 1, p.y + r.height), edge(0, r.height - 1)) << r.name << " corner";
        // Two pixels above the region lies the outer half of the padding, past the single repeated
        // row, and it must still be 0.
        EXPECT_EQ(at(p.x, p.y - 2), 0) << r.name << " beyond the extrusion";
    }
}

TEST(AtlasPacker, KeepsTheFramesOfOneAnimationOnOnePageInNameOrder)
{
    // Two pages' worth: loose regions alone would split the frames across the pages.
    std::vector<RegionImage> regions;
    // Counting from 10 keeps the names equally long, x2red_10 to x2red_19, so that text order is
    // also frame order.
    for (int i = 0; i < 10; ++i) regions.push_back(solid("animations/x2red_" + std::to_string(10 + i), 30, 60));
    for (int i = 0; i < 5; ++i) regions.push_back(solid("grid/filler" + std::to_string(i), 100, 60));
    PackOptions options;
    options.maxSize = 256;
    options.maxPages = 4;
    const auto pages = pack(regions, options);
    ASSERT_GE(pages.size(), 2u);
    // -1 means no page with frames so far. A second such page fails the check in the loop, and -1
    // after the loop means that the frames were lost.
    int pageOfFrames = -1;
    for (size_t p = 0; p < pages.size(); ++p) {
        expectDisjointInside(pages[p], regions);
        std::vector<const Placement*> frames;
        for (const Placement& placement : pages[p].placements)
            if (regions[placement.region].name.starts_with("animations/")) frames.push_back(&placement);
        if (frames.empty()) continue;
        EXPECT_EQ(pageOfFrames, -1) << "frames on two pages";
        pageOfFrames = static_cast<int>(p);
        EXPECT_EQ(frames.size(), 10u);
        // Nothing is assumed about the order of the placements, so the frames are put in name
        // order before their positions are compared.
        std::sort(frames.begin(), frames.end(), [&](const Placement* a, const Placement* b) {
            return regions[a->region].name < regions[b->region].name;
        });
        for (size_t f = 1; f < frames.size(); ++f)  // reading order follows name order
            EXPECT_TRUE(frames[f]->y > frames[f - 1]->y ||
                        (frames[f]->y == frames[f - 1]->y && frames[f]->x > frames[f - 1]->x));
    }
    EXPECT_NE(pageOfFrames, -1);
}
