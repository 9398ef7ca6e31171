/*
 * Ties a display tree to a native stage: pointer events come in, are mapped to stage points and go
 * to the touch processor, and a render hook draws a frame. The constructor registers callbacks
 * that capture this layer, so dispose() has to take them back before the parts they use are
 * released. The root sprite appears on the first frame, even before drawing has started.
 */
#include "platform/display/GpuLayer.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/WindowStage.h"

namespace platform::display {

namespace {
using Overlay = StageRenderer::Overlay;

std::unique_ptr<render::RenderTarget> targetFor(runtime::Stage& stage)
{
    // Only a window stage has a window to draw into; any other gets an offscreen target of at
    // least 1 by 1, even when its size is 0.
    if (auto* window = dynamic_cast<runtime::WindowStage*>(&stage))
        return render::RenderTarget::forWindow(window->window());
    return render::RenderTarget::headless(std::max(stage.stageWidth(), 1), std::max(stage.stageHeight(), 1));
}
}  // namespace

GpuLayer::GpuLayer(runtime::Stage& nativeStage, const base::Rectangle& viewport)
    : _nativeStage(&nativeStage),
      _target(targetFor(nativeStage)),
      _context(std::make_unique<textures::GpuContext>(_target->renderer())),
      _stage(std::make_shared<display::Stage>(int(viewport.width), int(viewport.height))),
      _touches(std::make_unique<display::TouchProcessor>(*_stage)),
      _renderer(std::make_unique<StageRenderer>(*_target)),
      _viewport(viewport)
{
    _renderer->setViewport(viewport);
    // The target is remade first, so the context receives the new renderer and not the old one.
    _context->setRendererRemaker([this] {
        _target->remake();
        return _target->renderer();
    });
    _nativeStage->setPointerListener([this](const runtime::PointerEvent& event) { onPointer(event); });
    if (auto* runtime = runtime::Runtime::current()) runtime->setRenderHook([this] { nextFrame(); });
}

GpuLayer::~GpuLayer()
{
    dispose();
}

void GpuLayer::setViewport(const base::Rectangle& viewport)
{
    _viewport = viewport;
    _renderer->setViewport(viewport);
}

void GpuLayer::nextFrame()
{
    if (!_stage) return;
    // Made here and not in the constructor, so the owner has time to listen for ROOT_CREATED.
    if (!_root) {
        _root = std::make_shared<display::Sprite>();
        _stage->addChild(_root);
        dispatchEventWith(ROOT_CREATED);
    }
    // Also ends the frame when a ROOT_CREATED listener disposed the layer, since dispose() clears
    // this flag along with the renderer.
    if (!_started) return;
    // A changed exposure count makes the renderer draw afresh.
    if (_nativeStage && _nativeStage->exposures() != _exposuresDrawn) {
        _exposuresDrawn = _nativeStage->exposures();
        _renderer->invalidate();
    }
    _renderer->renderFrame(*_stage, _nativeStage ? _nativeStage->children() : Overlay());
}

void GpuLayer::onPointer(const runtime::PointerEvent& event)
{
    // An empty viewport would divide by zero below. Without multitouch only pointer 0 counts.
    if (!_stage || _viewport.isEmpty() || (event.id != 0 && !_multitouch)) return;
    // With the viewport at x 100, 800 wide, and a stage 400 wide, an event at 300 becomes 200 *
    // 400 / 800 = 100.
    const double x = (event.x - _viewport.x) * _stage->stageWidth() / _viewport.width;
    const double y = (event.y - _viewport.y) * _stage->stageHeight() / _viewport.height;
    using Phase = runtime::PointerEvent::Phase;
    display::TouchPhase phase = display::TouchPhase::Hover;
    if (event.phase == Phase::Down) {
        _pressed.insert(event.id);
        phase = display::TouchPhase::Began;
    } else if (event.phase == Phase::Up) {
        // A release whose press was not taken in here is dropped, so no touch ends without having
        // begun.
        if (!_pressed.erase(event.id)) return;
        phase = display::TouchPhase::Ended;
    } else if (_pressed.count(event.id)) {
        // Movement of a pointer that is not pressed stays a hover.
        phase = display::TouchPhase::Moved;
    }
    _touches->process(event.id, phase, x, y);
}

void GpuLayer::unhook()
{
    // Hooks are given back once; a later dispose(), such as the destructor's, must not clear ones
    // that someone else has set since.
    if (!_nativeStage) return;
    _nativeStage->setPointerListener(nullptr);
    if (auto* runtime = runtime::Runtime::current()) runtime->setRenderHook(nullptr);
    _nativeStage = nullptr;
}

void GpuLayer::dispose()
{
    unhook();
    _started = false;
    if (_stage) {
        // Disposing comes first and drops the listeners, so the removal that follows does not call
        // them.
        _stage->dispose();
        _stage->removeChildren();
    }
    // The touch processor stays until the layer goes: one of its own touch listeners may be
    // what disposes the layer.
    _root.reset();
    // The renderer and the context were built on the target, so the target goes last.
    _renderer.reset();
    _stage.reset();
    _context.reset();
    _target.reset();
}

}  // namespace platform::display
