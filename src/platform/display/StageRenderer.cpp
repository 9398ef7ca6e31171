/*
 * Walks the tree to record a frame in the render support, then decides whether the target needs
 * it. Stage points go through a viewport projection, overlay objects through an identity one. The
 * frame's surroundings are stored as drawn only after it was presented.
 */
#include "platform/display/StageRenderer.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/SdlGpuDevice.h"

namespace platform::display {

StageRenderer::StageRenderer(render::RenderTarget& target) : _target(target), _support(target) {}

void StageRenderer::renderFrame(display::Stage& stage, const Overlay& overlay)
{
    base::Rectangle viewport = _viewport;
    if (viewport.isEmpty()) viewport = {0, 0, double(_target.width()), double(_target.height())};
    // An 800 pixel viewport over a 400 point stage gives 2, so with viewport.x at 50 the point 10
    // lands on pixel 70. A stage size of zero takes 1 and avoids the division.
    const double sx = stage.stageWidth() > 0 ? viewport.width / stage.stageWidth() : 1;
    const double sy = stage.stageHeight() > 0 ? viewport.height / stage.stageHeight() : 1;

    _support.beginFrame();
    _support.setProjection(base::Matrix{sx, 0, 0, sy, viewport.x, viewport.y});
    stage.render(_support, 1);
    _support.setProjection(base::Matrix{});
    for (const auto& object : overlay) {
        if (!object || !object->hasVisibleArea()) continue;
        _support.pushMatrix();
        _support.prependMatrix(object->transformationMatrix());
        object->render(_support, 1);
        _support.popMatrix();
    }
    _support.finishQuadBatch();

    // Read after the walk, since rendering can make new textures, as a text field does.
    const Surroundings now{stage.color(), _target.width(), _target.height(), textures::SdlGpuDevice::pixelChanges()};
    if (_skipUnchanged && _valid && now == _drawn && _support.sameAsDrawn()) return;
    _target.clear(stage.color());
    _support.drawFrame();
    _target.present();
    _drawn = now;
    _valid = true;
    ++_drawnFrames;
}

}  // namespace platform::display
