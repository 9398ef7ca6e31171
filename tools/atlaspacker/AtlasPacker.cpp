/*
 * Packs region images onto atlas pages and writes each page as a PNG with an XML description. pack
 * groups regions into blocks, sorts these and lays them on shelves page by page; composePage then
 * copies pixels to the positions found, and atlasXml lists the same positions. writeAtlases runs
 * these steps in order. Placements refer to regions by index, so every step has to get the same
 * region list in the same order.
 */
#include "AtlasPacker.h"

#include "PngFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace tools::atlaspacker {

namespace {

// Regions packed as one unit: a frame animation's frames in a grid of equal cells, in name
// order row by row, or a single region.
struct Block {
    std::vector<size_t> members;  // in name order
    int cellWidth = 0;
    int cellHeight = 0;
    int columns = 1;
    int width = 0;  // the grid with the padding between its cells
    int height = 0;
};

// placed has one entry for each region, while rest holds block indices. The used size includes the
// padding right of and below the blocks.
struct ShelfResult {
    std::vector<Placement> placed;
    std::vector<size_t> rest;  // blocks that did not fit
    int usedWidth = 0;
    int usedHeight = 0;
};

// height includes the padding below and is fixed by the first block; cursor is the x where the
// next block starts.
struct Shelf {
    int y;
    int height;
    int cursor;
};

bool isEmpty(const RegionImage& r)
{
    return r.width <= 0 || r.height <= 0;
}

// Frames of one animation share a key, so they land on one page and play in name order.
std::string blockKey(const std::string& name)
{
    if (!name.starts_with(ANIMATION_PREFIX)) return name;
    // "animations/run_07" gives the key "animations/run". "animations/run7" keeps its full name,
    // as no underscore stands before the digits.
    const size_t cut = name.find_last_not_of("0123456789");
    if (cut == std::string::npos || cut + 1 == name.size() || name[cut] != '_') return name;
    return name.substr(0, cut);
}

std::vector<Block> blocksOf(const std::vector<size_t>& indices, const std::vector<RegionImage>& regions, int padding,
                            int maxSize)
{
    std::map<std::string, Block> byKey;
    for (size_t index : indices) {
        Block& block = byKey[blockKey(regions[index].name)];
        block.members.push_back(index);
        block.cellWidth = std::max(block.cellWidth, regions[index].width);
        block.cellHeight = std::max(block.cellHeight, regions[index].height);
    }
    std::vector<Block> blocks;
    for (auto& [key, block] : byKey) {
        // Names compare as text, so run_10 sorts before run_9; frames follow their numbers only
        // when these have equally many digits.
        std::sort(block.members.begin(), block.members.end(),
                  [&](size_t a, size_t b) { return regions[a].name < regions[b].name; });
        const int count = static_cast<int>(block.members.size());
        // A cell wider than the page would give 0 columns and a division by zero below; with 1
        // column the block gets a width that pack then rejects.
        const int fitting = std::max(1, (maxSize - padding) / (block.cellWidth + padding));
        // Seven frames in cells of 30 x 40 with padding 2 get 3 columns and 3 rows, so the block
        // is 3 x 32 - 2 = 94 wide and 3 x 42 - 2 = 124 high.
        block.columns = std::min(fitting, static_cast<int>(std::ceil(std::sqrt(count))));
        const int rows = (count + block.columns - 1) / block.columns;
        block.width = block.columns * (block.cellWidth + padding) - padding;
        block.height = rows * (block.cellHeight + padding) - padding;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// First-fit shelves over blocks sorted tallest first; what does not fit is handed back.
ShelfResult shelfPack(const std::vector<size_t>& order, const std::vector<Block>& blocks, int width, int maxHeight,
                      int padding)
{
    ShelfResult result;
    std::vector<Shelf> shelves;
    // Each block brings its right and lower padding along, so starting at padding here and in a
    // new shelf's cursor completes the gap on the left and top.
    int nextY = padding;
    for (size_t index : order) {
        const int w = blocks[index].width + padding;
        const int h = blocks[index].height + padding;
        Shelf* target = nullptr;
        for (Shelf& shelf : shelves) {
            if (h <= shelf.height && shelf.cursor + w <= width) {
                target = &shelf;
                break;
            }
        }
        if (!target && padding + w <= width && nextY + h <= maxHeight) {
            shelves.push_back({nextY, h, padding});
            nextY += h;
            // Taken after push_back, which may move the shelves; the pointer is not kept for the
            // next block.
            target = &shelves.back();
        }
        if (!target) {
            result.rest.push_back(index);
            continue;
        }
        const Block& block = blocks[index];
        for (size_t i = 0; i < block.members.size(); ++i) {
            // With 3 columns, member 4 lands in column 1, row 1.
            const int column = static_cast<int>(i) % block.columns, row = static_cast<int>(i) / block.columns;
            result.placed.push_back({block.members[i], target->cursor + column * (block.cellWidth + padding),
                                     target->y + row * (block.cellHeight + padding)});
        }
        target->cursor += w;
        result.usedWidth = std::max(result.usedWidth, target->cursor);
        result.usedHeight = std::max(result.usedHeight, target->y + h);
    }
    return result;
}

AtlasPage pageFrom(const ShelfResult& shelves)
{
    AtlasPage page;
    // A page without drawn regions still gets one pixel, so there is an image to write.
    page.width = std::max(1, shelves.usedWidth);
    page.height = std::max(1, shelves.usedHeight);
    page.placements = shelves.placed;
    return page;
}

void checkNames(const std::vector<RegionImage>& regions)
{
    std::set<std::string> seen;
    for (const RegionImage& region : regions)
        if (!seen.insert(region.name).second) throw PackError("duplicate region name " + region.name);
}

// Enough for attribute values in double quotes, where an apostrophe can stay as it is.
std::string escapeXml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

std::vector<AtlasPage> pack(const std::vector<RegionImage>& regions, const PackOptions& options)
{
    checkNames(regions);
    const int pad = options.padding;
    std::vector<size_t> drawn;
    AtlasPage first;
    for (size_t i = 0; i < regions.size(); ++i) {
        if (isEmpty(regions[i])) {
            // Set aside so that they form no block; they join the first page at the end.
            first.placements.push_back({i, 0, 0});
            continue;
        }
        drawn.push_back(i);
    }
    const std::vector<Block> blocks = blocksOf(drawn, regions, pad, options.maxSize);
    std::vector<size_t> order;
    for (size_t b = 0; b < blocks.size(); ++b) {
        // The same bound as in shelfPack, with padding on both sides. A block that passes fits
        // alone on a page of maxSize, so each round of the loop below places at least one block
        // and the loop ends.
        if (blocks[b].width + 2 * pad > options.maxSize || blocks[b].height + 2 * pad > options.maxSize)
            throw PackError("region " + regions[blocks[b].members.front()].name + " is larger than a page");
        order.push_back(b);
    }
    // Names are unique after checkNames, so the last comparison settles ties and the layout does
    // not depend on how std::sort treats equal elements.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Block& ba = blocks[a];
        const Block& bb = blocks[b];
        if (ba.height != bb.height) return ba.height > bb.height;
        if (ba.width != bb.width) return ba.width > bb.width;
        return regions[ba.members.front()].name < regions[bb.members.front()].name;
    });

    std::vector<AtlasPage> pages;
    while (!order.empty()) {
        std::optional<ShelfResult> chosen;
        // Tries squares of 64, 128, 256 and so on until all remaining blocks fit. A maxSize of
        // 3000 is not among these widths, so after 2048 the full size is tried below.
        for (int width = 64; width <= options.maxSize && !chosen; width *= 2) {
            ShelfResult attempt = shelfPack(order, blocks, width, width, pad);
            if (attempt.rest.empty()) chosen = std::move(attempt);
        }
        if (!chosen) chosen = shelfPack(order, blocks, options.maxSize, options.maxSize, pad);
        pages.push_back(pageFrom(*chosen));
        order = chosen->rest;
        if (static_cast<int>(pages.size()) > options.maxPages)
            throw PackError("regions need more than " + std::to_string(options.maxPages) + " page(s) of " +
                            std::to_string(options.maxSize) + " pixels");
    }
    // Gives the empty regions a page to go on when nothing is drawn.
    if (pages.empty()) pages.emplace_back();
    pages.front().placements.insert(pages.front().placements.end(), first.placements.begin(), first.placements.end());
    return pages;
}

std::vector<uint8_t> composePage(const AtlasPage& page, const std::vector<RegionImage>& regions, int extrude)
{
    std::vector<uint8_t> pixels(static_cast<size_t>(page.width) * page.height * 4, 0);
    for (const Placement& p : page.placements) {
        const RegionImage& region = regions[p.region];
        if (isEmpty(region)) continue;
        for (int row = -extrude; row < region.height + extrude; ++row) {
            const int y = p.y + row;
            if (y < 0 || y >= page.height) continue;
            // Rows outside the region repeat its nearest edge row: with height 3 and extrude 1,
            // rows -1 to 3 read source rows 0, 0, 1, 2, 2. Columns work alike.
            const int sourceRow = std::clamp(row, 0, region.height - 1);
            for (int column = -extrude; column < region.width + extrude; ++column) {
                const int x = p.x + column;
                if (x < 0 || x >= page.width) continue;
                const int sourceColumn = std::clamp(column, 0, region.width - 1);
                // rgba has to hold 4 bytes a pixel, row by row without gaps.
                const auto src =
                    region.rgba.begin() + (static_cast<std::ptrdiff_t>(sourceRow) * region.width + sourceColumn) * 4;
                std::copy_n(src, 4, pixels.begin() + (static_cast<std::ptrdiff_t>(y) * page.width + x) * 4);
            }
        }
    }
    return pixels;
}

std::string atlasXml(const AtlasPage& page, const std::vector<RegionImage>& regions, const std::string& imagePath)
{
    // Sorts pointers, so the page's own placements keep their order.
    std::vector<const Placement*> sorted;
    for (const Placement& p : page.placements) sorted.push_back(&p);
    std::sort(sorted.begin(), sorted.end(), [&](const Placement* a, const Placement* b) {
        return regions[a->region].name < regions[b->region].name;
    });

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml << "<TextureAtlas imagePath=\"" << escapeXml(imagePath) << "\">\n";
    for (const Placement* p : sorted) {
        const RegionImage& region = regions[p->region];
        xml << "  <SubTexture name=\"" << escapeXml(region.name) << "\" x=\"" << p->x << "\" y=\"" << p->y
            << "\" width=\"" << std::max(0, region.width) << "\" height=\"" << std::max(0, region.height) << "\"/>\n";
    }
    xml << "</TextureAtlas>\n";
    return xml.str();
}

void writeAtlases(const std::string& directory, const std::string& baseName, int pageCount,
                  const std::vector<RegionImage>& regions, const PackOptions& options)
{
    PackOptions limited = options;
    // pack throws if the regions need more pages than this; if they need fewer, resize adds blank
    // 1 x 1 pages.
    limited.maxPages = pageCount;
    std::vector<AtlasPage> pages = pack(regions, limited);
    pages.resize(static_cast<size_t>(pageCount));

    std::filesystem::create_directories(directory);
    for (int i = 0; i < pageCount; ++i) {
        const std::string name = baseName + std::to_string(i);
        const AtlasPage& page = pages[static_cast<size_t>(i)];
        // Half the padding lets neighbours' repeated edges meet without overlapping: padding 2
        // gives 1 pixel each, and padding 3 leaves 1 pixel free between them.
        writePng(directory + "/" + name + ".png", page.width, page.height,
                 composePage(page, regions, options.padding / 2));
        writeText(directory + "/" + name + ".xml", atlasXml(page, regions, name + ".png"));
    }
}

}  // namespace tools::atlaspacker
