/*
 * Takes bounds, hit tests and drawing from the same rectangle at the local origin, so a change of
 * size reaches all three at once.
 */
#include "platform/display/Quad.h"

#include "platform/render/RenderSupport.h"

namespace platform::display {

// Bits above the low 24 are dropped: 0xFF336699 is kept as 0x336699.
Quad::Quad(double width, double height, uint32_t color)
    : _quadWidth(width), _quadHeight(height), _color(color & 0xFFFFFF)
{}

void Quad::setQuadSize(double width, double height)
{
    _quadWidth = width;
    _quadHeight = height;
}

base::Rectangle Quad::getBounds(const DisplayObject* targetSpace)
{
    return boundsOfLocalRect(targetSpace, {0, 0, _quadWidth, _quadHeight});
}

DisplayObject* Quad::hitTest(const base::Point& local, bool forTouch)
{
    return hitTestLocalRect(local, forTouch, {0, 0, _quadWidth, _quadHeight});
}

void Quad::render(render::RenderSupport& support, double parentAlpha)
{
    // The null texture makes this a plain colour fill.
    support.drawQuad({0, 0, _quadWidth, _quadHeight}, _color, parentAlpha * alpha(), nullptr);
}

}  // namespace platform::display
