#include "core/app/preloader/ApplicationPreloaderPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace core::app::preloader {

using platform::textures::BitmapData;

namespace {

struct Rgba {
    double r, g, b, a;
};

constexpr Rgba NIGHT_TOP{0x13, 0x29, 0x4b, 255};
constexpr Rgba NIGHT_BOTTOM{0x1d, 0x3c, 0x6e, 255};
constexpr Rgba MOTIF{0x1f, 0x3e, 0x6e, 255};
constexpr Rgba IVORY{0xff, 0xf8, 0xe7, 255};
constexpr Rgba LIP{0xd9, 0xc8, 0xa0, 255};
constexpr Rgba INK{0x1d, 0x3c, 0x6e, 255};
constexpr Rgba TRACK{0x0f, 0x27, 0x47, 235};
constexpr Rgba BORDER{0x8f, 0xd0, 0xff, 255};
constexpr Rgba GOLD_TOP{0xff, 0xd4, 0x5a, 255};
constexpr Rgba GOLD_BOTTOM{0xf5, 0xa6, 0x23, 255};

constexpr const char* NAME = "TAVVIX";
constexpr int GLYPH_COLUMNS = 5;
constexpr int GLYPH_ROWS = 7;

// 5 x 7 letters of the name, one row per string, '#' inked.
const std::array<std::string, GLYPH_ROWS>& glyph(char letter)
{
    static const std::array<std::string, GLYPH_ROWS> T{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
    static const std::array<std::string, GLYPH_ROWS> A{".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    static const std::array<std::string, GLYPH_ROWS> V{"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."};
    static const std::array<std::string, GLYPH_ROWS> I{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"};
    static const std::array<std::string, GLYPH_ROWS> X{"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"};
    switch (letter) {
    case 'T': return T;
    case 'A': return A;
    case 'V': return V;
    case 'I': return I;
    default: return X;
    }
}

Rgba mix(Rgba a, Rgba b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

BitmapData blank(int width, int height)
{
    BitmapData data;
    data.width = width;
    data.height = height;
    data.pixels.assign(size_t(width) * height * 4, 0);
    return data;
}

// Lays colour over the pixel with the given coverage (0 to 1), source-over.
void blend(BitmapData& data, int x, int y, Rgba color, double coverage)
{
    if (x < 0 || y < 0 || x >= data.width || y >= data.height || coverage <= 0) return;
    uint8_t* p = &data.pixels[(size_t(y) * data.width + x) * 4];
    const double sa = color.a / 255 * std::min(coverage, 1.0);
    const double da = p[3] / 255.0;
    const double oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    const auto channel = [&](double s, uint8_t d) { return uint8_t(std::lround((s * sa + d * da * (1 - sa)) / oa)); };
    p[0] = channel(color.r, p[0]);
    p[1] = channel(color.g, p[1]);
    p[2] = channel(color.b, p[2]);
    p[3] = uint8_t(std::lround(oa * 255));
}

// How much of the pixel's centre lies inside a rounded rectangle, with a one-pixel soft edge.
double roundedCoverage(double px, double py, double left, double top, double width, double height, double radius)
{
    const double cx = std::clamp(px, left + radius, left + width - radius);
    const double cy = std::clamp(py, top + radius, top + height - radius);
    const double distance = std::hypot(px - cx, py - cy);
    return std::clamp(radius - distance + 0.5, 0.0, 1.0);
}

// A rounded rectangle whose colour runs from top to bottom.
void fillRounded(BitmapData& data, double left, double top, double width, double height, double radius, Rgba topColor,
                 Rgba bottomColor)
{
    for (int y = int(top); y < int(std::ceil(top + height)); ++y)
        for (int x = int(left); x < int(std::ceil(left + width)); ++x) {
            const double coverage = roundedCoverage(x + 0.5, y + 0.5, left, top, width, height, radius);
            blend(data, x, y, mix(topColor, bottomColor, (y - top) / std::max(height, 1.0)), coverage);
        }
}

}  // namespace

BitmapData ApplicationPreloaderPictures::backgroundTile()
{
    constexpr int SIZE = 64;
    BitmapData data = blank(SIZE, SIZE);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) blend(data, x, y, mix(NIGHT_TOP, NIGHT_BOTTOM, 0.5), 1);
    fillRounded(data, 22, 22, 20, 20, 5, MOTIF, MOTIF);
    return data;
}

BitmapData ApplicationPreloaderPictures::logo()
{
    // The clear band under the tiles is where the bar's back overlaps the logo.
    constexpr int TILE = 136, GAP = 16, LIP_HEIGHT = 10, PADDING = 8, BAR_BAND = 56;
    const int count = int(std::string(NAME).size());
    BitmapData data = blank(count * TILE + (count - 1) * GAP + 2 * PADDING, TILE + LIP_HEIGHT + 2 * PADDING + BAR_BAND);
    const double radius = TILE * 0.14, cell = 16;
    for (int i = 0; i < count; ++i) {
        const double left = PADDING + i * (TILE + GAP);
        const double top = PADDING + (i % 2 ? 0 : LIP_HEIGHT / 2);
        fillRounded(data, left, top + LIP_HEIGHT, TILE, TILE - LIP_HEIGHT, radius, LIP, LIP);
        fillRounded(data, left, top, TILE, TILE - LIP_HEIGHT, radius, IVORY, mix(IVORY, LIP, 0.35));
        const auto& rows = glyph(NAME[i]);
        const double glyphLeft = left + (TILE - GLYPH_COLUMNS * cell) / 2;
        const double glyphTop = top + (TILE - LIP_HEIGHT - GLYPH_ROWS * cell) / 2;
        for (int r = 0; r < GLYPH_ROWS; ++r)
            for (int c = 0; c < GLYPH_COLUMNS; ++c)
                if (rows[r][c] == '#')
                    fillRounded(data, glyphLeft + c * cell - 1, glyphTop + r * cell - 1, cell + 2, cell + 2, 2, INK,
                                INK);
    }
    return data;
}

BitmapData ApplicationPreloaderPictures::barBack()
{
    constexpr int WIDTH = 840, HEIGHT = 64, EDGE = 4;
    BitmapData data = blank(WIDTH, HEIGHT);
    fillRounded(data, 0, 0, WIDTH, HEIGHT, HEIGHT / 2.0, BORDER, BORDER);
    fillRounded(data, EDGE, EDGE, WIDTH - 2 * EDGE, HEIGHT - 2 * EDGE, HEIGHT / 2.0 - EDGE, TRACK, TRACK);
    return data;
}

BitmapData ApplicationPreloaderPictures::bar()
{
    constexpr int WIDTH = 816, HEIGHT = 40;
    BitmapData data = blank(WIDTH, HEIGHT);
    fillRounded(data, 0, 0, WIDTH, HEIGHT, HEIGHT / 2.0, GOLD_TOP, GOLD_BOTTOM);
    return data;
}

}  // namespace core::app::preloader
