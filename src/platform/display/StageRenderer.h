#pragma once

#include "platform/base/Rectangle.h"
#include "platform/render/RenderSupport.h"

#include <memory>
#include <vector>

namespace platform::render {
class RenderTarget;
}  // namespace platform::render

namespace platform::display {

class DisplayObject;
class Stage;

// Draws a stage's tree into a render target, the stage's points mapped onto a viewport of the
// target's pixels.
class StageRenderer {
public:
    explicit StageRenderer(render::RenderTarget& target);

    render::RenderSupport& support() { return _support; }

    // An empty viewport means the whole target.
    void setViewport(const base::Rectangle& viewport) { _viewport = viewport; }
    using Overlay = std::vector<std::shared_ptr<DisplayObject>>;

    // The overlay is drawn last, over the whole target, one unit a pixel.
    void renderFrame(display::Stage& stage, const Overlay& overlay = {});

private:
    render::RenderTarget& _target;
    render::RenderSupport _support;
    base::Rectangle _viewport;
};

}  // namespace platform::display
