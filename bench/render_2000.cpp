// Frames of 2,000 atlas images drawn headless, through the scene graph and through the least code
// that draws the same frame, as median frame times of both:
// - render_2000: at the screen's 682x1024, against vertices prepared once (mostly pixel filling);
// - render_2000_overhead: on a 64x64 target, so that filling pixels costs little, with images
//   moved, scaled, turned and faded as a busy screen's are, against a loop that computes every
//   quad's transform and vertices each frame from plain arrays of the same values: the scene
//   graph's own cost.
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "platform/textures/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int WIDTH = 682;
constexpr int HEIGHT = 1024;
constexpr int IMAGES = 2000;
constexpr int REGIONS = 16;  // 4x4 cells of 32 pixels
// An odd count, so the median is a real sample: the one at index 15 of the 31 sorted times.
constexpr int FRAMES = 31;
constexpr int SMALL = 64;    // the overhead target's side
constexpr double CELL = 32;  // an atlas region's side

// Builds a 128 x 128 opaque pattern with four bytes to a pixel and rows stored one after another.
textures::BitmapData atlasBitmap()
{
    textures::BitmapData data{128, 128, std::vector<uint8_t>(128 * 128 * 4)};
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Pixel (3, 2) starts at byte (2 * 128 + 3) * 4 = 1036.
            uint8_t* p = &data.pixels[(y * 128 + x) * 4];
            // The first two products stay within a byte (127 * 2 = 254), while the third can pass
            // 255 and keeps its low eight bits: 127 * 4 = 508 becomes 252.
            p[0] = uint8_t(x * 2), p[1] = uint8_t(y * 2), p[2] = uint8_t((x ^ y) * 4), p[3] = 255;
        }
    return data;
}

// Describes the bitmap as 16 cells in rows of four: cell 6 lies at x = 6 % 4 * 32 = 64, y = 6 / 4
// * 32 = 32. The names run from cell_100 to cell_115, and both scenes look their textures up by
// them, so the numbering must match there.
std::string atlasXml()
{
    std::string xml = "<TextureAtlas imagePath=\"bench.png\">";
    for (int i = 0; i < REGIONS; ++i)
        xml += "<SubTexture name=\"cell_" + std::to_string(100 + i) + "\" x=\"" + std::to_string(i % 4 * 32) +
               "\" y=\"" + std::to_string(i / 4 * 32) + "\" width=\"32\" height=\"32\"/>";
    return xml + "</TextureAtlas>";
}

// Takes a copy, so sorting leaves the caller's samples in order. The vector must not be empty; for
// an even count this picks the upper of the two middle values.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Measures wall time in milliseconds. The draw passed in must itself force the pixels to be
// finished, which the frame functions do by reading one back.
template <typename Draw>
double timeFrame(Draw draw)
{
    const auto begin = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// The plain values of one image, as the raw side keeps them.
struct Placed {
    // Rotation is in radians, as it goes straight to cos and sin, and alpha is a fraction that is
    // scaled to 255 for the vertex colour.
    double x, y, scale, rotation, alpha;
    base::Rectangle uv;
};

// Takes main's number generator by reference and goes on from its current state, so the values
// drawn here depend on how many main has drawn before.
template <typename Next>
void overhead(Next& next)
{
    auto target = render::RenderTarget::headless(SMALL, SMALL);
    textures::GpuContext context(target->renderer());
    // An SDL texture belongs to the renderer that created it, so this target needs an atlas of its
    // own.
    textures::TextureAtlas small(textures::Texture::fromBitmapData(atlasBitmap(), false), atlasXml());
    auto stage = std::make_shared<display::Stage>(SMALL, SMALL);
    display::StageRenderer renderer(*target);
    std::vector<std::shared_ptr<display::Image>> images;
    std::vector<Placed> placed;
    for (int i = 0; i < IMAGES; ++i) {
        auto image = std::make_shared<display::Image>(small.getTexture("cell_" + std::to_string(100 + i % REGIONS)));
        stage->addChild(image);
        images.push_back(image);
        // Braces evaluate their items from left to right, which fixes the order of the random
        // draws. Scale falls in 0.5 to 1.49, rotation in 0 to 6.27 (about a full turn) and alpha
        // in 0.5 to 0.99.
        placed.push_back({double(next(SMALL)), double(next(SMALL)), 0.5 + next(100) / 100.0, next(628) / 100.0,
                          0.5 + next(50) / 100.0, image->texture()->uvRect()});
    }
    // Each frame moves every image a little, as tweens and drags do.
    auto move = [&](int frame) {
        for (std::size_t i = 0; i < placed.size(); ++i) {
            Placed& p = placed[i];
            // Position follows from the frame number, so image 10 in frame 3 gets (70 + 3) % 64 =
            // 9, whereas rotation adds up from call to call.
            p.x = double((int(i) * 7 + frame) % SMALL);
            p.rotation += 0.01;
        }
    };
    auto sceneFrame = [&](int frame) {
        // The move is inside the timed part on both sides, so its cost weighs on each equally.
        move(frame);
        for (std::size_t i = 0; i < images.size(); ++i) {
            const Placed& p = placed[i];
            // The setters run for every image in every frame, so the scene graph has to take in
            // changed values each time instead of drawing an unchanged stage.
            images[i]->setPosition(p.x, p.y);
            images[i]->setScale(p.scale);
            images[i]->setRotation(p.rotation);
            images[i]->setAlpha(p.alpha);
        }
        renderer.renderFrame(*stage);
        target->pixel(0, 0);
    };
    // All quads take their pixels from this one texture, which lets a single SDL_RenderGeometry
    // call draw them all.
    SDL_Texture* native = small.texture()->native();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto rawFrame = [&](int frame) {
        move(frame);
        // Clearing keeps the capacity, so after the first frame the vectors refill without
        // allocating.
        vertices.clear();
        indices.clear();
        for (const Placed& p : placed) {
            // Scale is folded into the sine and cosine, so each corner needs only one rotation and
            // a shift. With no rotation and scale 1, an image at (10, 5) has its far corner at
            // (42, 37).
            const double c = std::cos(p.rotation) * p.scale, s = std::sin(p.rotation) * p.scale;
            // White leaves the texture's colours as they are, and only alpha varies: 0.5 * 255 =
            // 127.5 rounds to 128.
            const SDL_Color tint{255, 255, 255, Uint8(std::lround(p.alpha * 255))};
            const int first = int(vertices.size());
            for (int corner = 0; corner < 4; ++corner) {
                // Corners count left to right, then top to bottom: 0 and 1 are the upper pair, 2
                // and 3 the lower. The texture coordinates below use the same tests, so position
                // and image cannot get out of step.
                const double x = corner % 2 ? CELL : 0, y = corner / 2 ? CELL : 0;
                vertices.push_back(
                    {{float(p.x + c * x - s * y), float(p.y + s * x + c * y)},
                     tint,
                     {float(corner % 2 ? p.uv.right() : p.uv.left()), float(corner / 2 ? p.uv.bottom() : p.uv.top())}});
            }
            // Two triangles share the edge between corners 1 and 2. The second image starts at
            // vertex 4 and so adds 4, 5, 6, 6, 5, 7.
            for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(first + i);
        }
        target->clear(0);
        SDL_RenderGeometry(target->renderer(), native, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
        target->present();
        target->pixel(0, 0);
    };
    // One untimed frame on each side keeps first-use costs, such as growing the vectors, out of
    // the samples.
    sceneFrame(0);
    rawFrame(0);
    std::vector<double> scene, raw;
    // The sides take turns, so a passing load on the machine touches both sets of samples.
    for (int frame = 1; frame <= FRAMES; ++frame) {
        scene.push_back(timeFrame([&] { sceneFrame(frame); }));
        raw.push_back(timeFrame([&] { rawFrame(frame); }));
    }
    const double sceneMs = median(scene), rawMs = median(raw);
    std::printf("render_2000_overhead scene_ms=%.3f raw_ms=%.3f ratio=%.3f\n", sceneMs, rawMs, sceneMs / rawMs);
}

}  // namespace

int main()
{
    auto target = render::RenderTarget::headless(WIDTH, HEIGHT);
    textures::GpuContext context(target->renderer());
    textures::TextureAtlas atlas(textures::Texture::fromBitmapData(atlasBitmap(), false), atlasXml());

    auto stage = std::make_shared<display::Stage>(WIDTH, HEIGHT);
    display::StageRenderer renderer(*target);
    std::vector<display::Image*> images;
    // A fixed seed gives the same layout in every run, so results can be compared.
    uint32_t seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        // The low eight bits are dropped because they repeat after short periods in this kind of
        // generator. The result lies between 0 and range - 1, and range must be above zero.
        return int((seed >> 8) % unsigned(range));
    };
    for (int i = 0; i < IMAGES; ++i) {
        auto image = std::make_shared<display::Image>(atlas.getTexture("cell_" + std::to_string(100 + i % REGIONS)));
        // Leaving 32 off each range keeps the whole image on screen: x is at most 649, so its
        // right edge is at most 681.
        image->setPosition(next(WIDTH - 32), next(HEIGHT - 32));
        stage->addChild(image);
        // The local shared_ptr ends with each pass, so these plain pointers hold only while the
        // stage keeps its children.
        images.push_back(image.get());
    }

    // The same quads, transformed once, for the plain path.
    SDL_Texture* native = atlas.texture()->native();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (display::Image* image : images) {
        const base::Rectangle uv = image->texture()->uvRect();
        // The matrix already holds the image's position, so the corners below are given in the
        // image's own 0 to 32 space.
        const base::Matrix& m = image->transformationMatrix();
        const int first = int(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            const double x = corner % 2 ? 32 : 0, y = corner / 2 ? 32 : 0;
            const base::Point p = m.transformPoint({x, y});
            vertices.push_back(
                {{float(p.x), float(p.y)},
                 {255, 255, 255, 255},
                 {float(corner % 2 ? uv.right() : uv.left()), float(corner / 2 ? uv.bottom() : uv.top())}});
        }
        for (int i : {0, 1, 2, 2, 1, 3}) indices.push_back(first + i);
    }
    // Nothing moves in this scene, so the prepared vertices are sent again unchanged and no
    // geometry work is timed.
    auto rawFrame = [&] {
        target->clear(0);
        SDL_RenderGeometry(target->renderer(), native, vertices.data(), int(vertices.size()), indices.data(),
                           int(indices.size()));
        target->present();
        target->pixel(0, 0);  // the software renderer draws when read
    };
    auto sceneFrame = [&] {
        renderer.renderFrame(*stage);
        target->pixel(0, 0);
    };

    sceneFrame();
    rawFrame();
    std::vector<double> scene, raw;
    for (int frame = 0; frame < FRAMES; ++frame) {
        scene.push_back(timeFrame(sceneFrame));
        raw.push_back(timeFrame(rawFrame));
    }
    const double sceneMs = median(scene), rawMs = median(raw);
    std::printf("render_2000 scene_ms=%.3f raw_ms=%.3f ratio=%.3f\n", sceneMs, rawMs, sceneMs / rawMs);
    overhead(next);
    return 0;
}
