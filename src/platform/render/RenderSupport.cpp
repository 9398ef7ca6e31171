/*
 * Gathers a frame's quads as transformed vertices and indices, split into runs of one texture, and
 * hands them to SDL together. beginFrame() empties the gathered frame, drawQuad() appends to the
 * open run under the top matrix, and drawFrame() submits the runs and copies the frame for the
 * next comparison. An open run is just a texture and two start offsets until finishQuadBatch()
 * records it, so that call has to come before sameAsDrawn(), or the last run is missing from the
 * batches compared.
 */
#include "platform/render/RenderSupport.h"

#include "platform/render/RenderTarget.h"
#include "platform/textures/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::render {

using base::Matrix;
using base::Point;

RenderSupport::RenderSupport(RenderTarget& target) : _target(&target), _matrices{base::Matrix{}}
{
    _matrices.reserve(32);
}

SDL_Renderer* RenderSupport::renderer() const
{
    return _target->renderer();
}

void RenderSupport::setProjection(const base::Matrix& projection)
{
    // Drops every pushed matrix along with the old projection, so it belongs before the first
    // pushMatrix() of a frame.
    _matrices.assign(1, projection);
}

void RenderSupport::pushMatrix()
{
    _matrices.push_back(_matrices.back());
}

void RenderSupport::popMatrix()
{
    // The bottom matrix stays, so back() is valid even after one pop too many.
    if (_matrices.size() > 1) _matrices.pop_back();
}

void RenderSupport::prependMatrix(const base::Matrix& matrix)
{
    _matrices.back() = matrix.concat(_matrices.back());
}

void RenderSupport::drawQuad(const base::Rectangle& area, uint32_t color, double alpha, textures::Texture* texture)
{
    SDL_Texture* native = texture ? texture->native() : nullptr;
    if (texture && !native) return;  // lost with its context and not restored
    if (native != _batchTexture) {
        // The open run is recorded under the old texture, so this precedes the assignment. Tint
        // and alpha travel in the vertices and do not end a run.
        finishQuadBatch();
        _batchTexture = native;
        _batchTextureSide = 0;
        int width = 0, height = 0;
        if (native && SDL_QueryTexture(native, nullptr, nullptr, &width, &height) == 0)
            _batchTextureSide = std::max(width, height);
    }

    const SDL_Color tint{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), Uint8(std::lround(alpha * 255))};
    const base::Rectangle uv = texture ? texture->uvRect() : base::Rectangle{0, 0, 1, 1};
    const base::Matrix& m = _matrices.back();
    // SDL's software rasteriser samples wrong texels, or reads outside the texture, once a
    // textured triangle covers too many pixels for the size of its texture; smaller pieces of
    // one quad draw right and stay in the same batch.
    int columns = 1, rows = 1;
    if (native && _batchTextureSide > 0) {
        const Point a = m.transformPoint({area.left(), area.top()}), b = m.transformPoint({area.right(), area.top()});
        const Point c = m.transformPoint({area.left(), area.bottom()});
        const double across = std::hypot(b.x - a.x, b.y - a.y), down = std::hypot(c.x - a.x, c.y - a.y);
        // With a 2048-pixel texture, side is sqrt(65536) = 256, so a quad of 1000 by 600 pixels
        // becomes 4 columns and 3 rows; the clamp gives a quad of no size one piece.
        const double side = std::sqrt(MAX_PIXELS_TIMES_TEXTURE_SIDE / _batchTextureSide);
        columns = std::clamp(int(std::ceil(across / side)), 1, MAX_PIECES);
        rows = std::clamp(int(std::ceil(down / side)), 1, MAX_PIECES);
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const double x0 = double(column) / columns, x1 = double(column + 1) / columns;
            const double y0 = double(row) / rows, y1 = double(row + 1) / rows;
            // Indices count from the run's first vertex, since drawFrame() passes SDL a pointer to
            // that vertex: the second piece of a run gets 4, 5, 6, 6, 5, 7.
            const int first = int(_frame.vertices.size() - _batchFirstVertex);
            auto corner = [&](double fx, double fy) {
                const Point p = m.transformPoint({area.left() + fx * area.width, area.top() + fy * area.height});
                _frame.vertices.push_back({{float(p.x), float(p.y)},
                                           tint,
                                           {float(uv.left() + fx * uv.width), float(uv.top() + fy * uv.height)}});
            };
            corner(x0, y0);
            corner(x1, y0);
            corner(x0, y1);
            corner(x1, y1);
            for (int i : {0, 1, 2, 2, 1, 3}) _frame.indices.push_back(first + i);
        }
}

void RenderSupport::finishQuadBatch()
{
    const size_t vertexCount = _frame.vertices.size() - _batchFirstVertex;
    if (vertexCount == 0) return;
    _frame.batches.push_back(
        {_batchTexture, _batchFirstVertex, vertexCount, _batchFirstIndex, _frame.indices.size() - _batchFirstIndex});
    _batchFirstVertex = _frame.vertices.size();
    _batchFirstIndex = _frame.indices.size();
}

void RenderSupport::Frame::clear()
{
    vertices.clear();
    indices.clear();
    batches.clear();
}

void RenderSupport::beginFrame()
{
    _frame.clear();
    // Offsets left from the old frame would exceed the emptied vectors' sizes, and the unsigned
    // subtractions would wrap.
    _batchFirstVertex = _batchFirstIndex = 0;
    _batchTexture = nullptr;
    _batchTextureSide = 0;
}

bool RenderSupport::sameAsDrawn() const
{
    // Vertices are plain floats and bytes with no padding, so equal bytes are equal vertices.
    static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));
    // Textures compare by pointer, so new pixels in the same texture do not count as a difference.
    if (_frame.batches != _drawn.batches || _frame.indices != _drawn.indices ||
        _frame.vertices.size() != _drawn.vertices.size())
        return false;
    // An empty frame's vectors may hold no storage at all, which memcmp must not be given.
    return _frame.vertices.empty() || std::memcmp(_frame.vertices.data(), _drawn.vertices.data(),
                                                  _frame.vertices.size() * sizeof(SDL_Vertex)) == 0;
}

void RenderSupport::drawFrame()
{
    // No texture change follows the last quad, so its run is closed here.
    finishQuadBatch();
    for (const Batch& batch : _frame.batches)
        SDL_RenderGeometry(renderer(), batch.texture, _frame.vertices.data() + batch.firstVertex,
                           int(batch.vertexCount), _frame.indices.data() + batch.firstIndex, int(batch.indexCount));
    _drawn = _frame;  // assigned, not swapped: the vectors keep their room for the next frames
}

}  // namespace platform::render
