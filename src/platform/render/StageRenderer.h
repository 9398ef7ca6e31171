#pragma once

#include "platform/display/Rectangle.h"
#include "platform/render/RenderSupport.h"

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
class Stage;
}  // namespace platform::display

namespace platform::render {

class RenderTarget;

// Draws a stage's tree into a render target, the stage's points mapped onto a viewport of the
// target's pixels.
class StageRenderer {
public:
    explicit StageRenderer(RenderTarget& target);

    RenderSupport& support() { return _support; }

    // An empty viewport means the whole target.
    void setViewport(const display::Rectangle& viewport) { _viewport = viewport; }
    using Overlay = std::vector<std::shared_ptr<display::DisplayObject>>;

    // The overlay is drawn last, over the whole target, one unit a pixel.
    void renderFrame(display::Stage& stage, const Overlay& overlay = {});

private:
    RenderTarget& _target;
    RenderSupport _support;
    display::Rectangle _viewport;
};

}  // namespace platform::render
