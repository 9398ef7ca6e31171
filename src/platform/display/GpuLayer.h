#pragma once

#include "platform/base/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/display/TouchProcessor.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"

#include <cstdint>
#include <memory>
#include <set>

namespace platform::runtime {
class Stage;
struct PointerEvent;
}  // namespace platform::runtime

namespace platform::display {

// The GPU display layer over a native stage: its own display stage, a root sprite, the texture
// context and the render target (the stage's window, or a surface in memory for a headless
// stage). It takes the stage's pointer events as touches and draws on every frame of the
// runtime once started. The root appears on the first frame, announced by "rootCreated".
class GpuLayer : public events::EventDispatcher {
public:
    static inline const std::string ROOT_CREATED = "rootCreated";

    // The viewport is where the layer's stage lies in the window, in window pixels.
    GpuLayer(runtime::Stage& nativeStage, const base::Rectangle& viewport);
    GpuLayer(const GpuLayer&) = delete;
    GpuLayer& operator=(const GpuLayer&) = delete;
    ~GpuLayer() override;

    display::Stage& stage() { return *_stage; }
    const std::shared_ptr<display::Sprite>& root() const { return _root; }
    const base::Rectangle& viewport() const { return _viewport; }
    bool isStarted() const { return _started; }
    bool multitouchEnabled() const { return _multitouch; }
    int antiAliasing() const { return _antiAliasing; }
    textures::GpuContext& context() { return *_context; }
    render::RenderTarget& target() { return *_target; }
    display::TouchProcessor& touchProcessor() { return *_touches; }
    display::StageRenderer& renderer() { return *_renderer; }

    void setViewport(const base::Rectangle& viewport);
    void setMultitouchEnabled(bool value) { _multitouch = value; }
    // Kept for the window target's renderer; the software target draws without it.
    void setAntiAliasing(int level) { _antiAliasing = level; }
    void setHandleLostContext(bool value) { _context->setHandleLostContext(value); }
    void start() { _started = true; }
    void stop() { _started = false; }

    // One frame: makes the root on the first, then draws when started.
    void nextFrame();
    // Lets go of the tree, the textures' context and the stage's hooks.
    void dispose();

private:
    void onPointer(const runtime::PointerEvent& event);
    void unhook();

    runtime::Stage* _nativeStage;
    std::unique_ptr<render::RenderTarget> _target;
    std::unique_ptr<textures::GpuContext> _context;
    std::shared_ptr<display::Stage> _stage;
    std::unique_ptr<display::TouchProcessor> _touches;
    std::unique_ptr<StageRenderer> _renderer;
    std::shared_ptr<display::Sprite> _root;
    base::Rectangle _viewport;
    std::set<int> _pressed;
    int64_t _exposuresDrawn = 0;
    bool _started = false;
    bool _multitouch = false;
    int _antiAliasing = 0;
};

}  // namespace platform::display
