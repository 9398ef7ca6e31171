#include "platform/render/RenderSupport.h"

#include "platform/textures/Texture.h"

#include <cmath>

namespace platform::render {

using base::Matrix;
using base::Point;

RenderSupport::RenderSupport(SDL_Renderer* renderer) : _renderer(renderer), _matrices{base::Matrix{}}
{
    _matrices.reserve(32);
}

void RenderSupport::setProjection(const base::Matrix& projection)
{
    _matrices.assign(1, projection);
}

void RenderSupport::pushMatrix()
{
    _matrices.push_back(_matrices.back());
}

void RenderSupport::popMatrix()
{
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
    if (native != _batchTexture) finishQuadBatch();
    _batchTexture = native;

    const SDL_Color tint{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), Uint8(std::lround(alpha * 255))};
    const base::Rectangle uv = texture ? texture->uvRect() : base::Rectangle{0, 0, 1, 1};
    const base::Matrix& m = _matrices.back();
    const int first = int(_vertices.size());
    auto corner = [&](double x, double y, double u, double v) {
        base::Point p = m.transformPoint({x, y});
        _vertices.push_back({{float(p.x), float(p.y)}, tint, {float(u), float(v)}});
    };
    corner(area.left(), area.top(), uv.left(), uv.top());
    corner(area.right(), area.top(), uv.right(), uv.top());
    corner(area.left(), area.bottom(), uv.left(), uv.bottom());
    corner(area.right(), area.bottom(), uv.right(), uv.bottom());
    for (int i : {0, 1, 2, 2, 1, 3}) _indices.push_back(first + i);
}

void RenderSupport::finishQuadBatch()
{
    if (_vertices.empty()) return;
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), int(_vertices.size()), _indices.data(),
                       int(_indices.size()));
    ++_drawCount;
    _vertices.clear();
    _indices.clear();
}

}  // namespace platform::render
