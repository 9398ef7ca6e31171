#pragma once

#include "platform/base/Rectangle.h"
#include "platform/render/RenderSupport.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::render {
class RenderTarget;
}  // namespace platform::render

namespace platform::display {

class DisplayObject;
class Stage;

// Draws a stage's tree into a render target, the stage's points mapped onto a viewport of the
// target's pixels. Every frame walks the whole tree (render steps of the objects always run),
// but a frame whose geometry, background, target size and texture pixels are those of the frame
// drawn last is neither drawn nor presented: the target already shows it.
class StageRenderer {
public:
    explicit StageRenderer(render::RenderTarget& target);

    render::RenderSupport& support() { return _support; }
    // Frames drawn and presented so far.
    int64_t drawnFrames() const { return _drawnFrames; }

    // An empty viewport means the whole target.
    void setViewport(const base::Rectangle& viewport) { _viewport = viewport; }
    using Overlay = std::vector<std::shared_ptr<DisplayObject>>;

    // Off: every frame is drawn.
    void setSkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
    // The next frame is drawn whatever it holds: the target's pixels were lost (an expose).
    void invalidate() { _valid = false; }

    // The overlay is drawn last, over the whole target, one unit a pixel.
    void renderFrame(display::Stage& stage, const Overlay& overlay = {});

private:
    // What a frame depends on besides its geometry.
    struct Surroundings {
        uint32_t color;
        int width, height;
        uint64_t pixelChanges;
        bool operator==(const Surroundings&) const = default;
    };

    render::RenderTarget& _target;
    render::RenderSupport _support;
    base::Rectangle _viewport;
    Surroundings _drawn{};
    bool _valid = false;
    bool _skipUnchanged = true;
    int64_t _drawnFrames = 0;
};

}  // namespace platform::display
