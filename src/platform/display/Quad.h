/*
 * Holds a size and a colour for a drawable rectangle; a subclass can override render and reuse the
 * bounds and hit test.
 */
#pragma once

#include "platform/display/DisplayObject.h"

#include <cstdint>

namespace platform::display {

// A rectangle of one colour (0xRRGGBB), from (0, 0) to (width, height) of its own space.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t color = 0xFFFFFF);

    uint32_t color() const { return _color; }
    double quadWidth() const { return _quadWidth; }
    double quadHeight() const { return _quadHeight; }

    // Masks as the constructor does, which keeps alpha bits out of _color; opacity comes from
    // alpha().
    void setColor(uint32_t value) { _color = value & 0xFFFFFF; }

    base::Rectangle getBounds(const DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const base::Point& local, bool forTouch = false) override;
    void render(render::RenderSupport& support, double parentAlpha) override;

protected:
    // Outside code cannot resize a plain quad; a subclass such as Image chooses when to.
    void setQuadSize(double width, double height);

private:
    double _quadWidth;
    double _quadHeight;
    uint32_t _color;
};

}  // namespace platform::display
