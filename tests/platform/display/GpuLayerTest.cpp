/*
 * Drives a GpuLayer over a native stage and checks the pixels in its target, its count of drawn
 * frames and the touches that reach display objects. Frames come either from a Runtime stepped by
 * hand or from a direct nextFrame() call, and the first one makes the root, so a test runs a frame
 * before it adds children. Pointer events enter at the native stage and arrive as touch events on
 * a quad until dispose() cuts the link.
 */
#include "platform/display/GpuLayer.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"

#include <gtest/gtest.h>

using namespace platform;
using runtime::PointerEvent;

namespace {

TEST(GpuLayer, MakesItsRootOnTheFirstFrameAndDrawsOnlyOnceStarted)
{
    runtime::ManualClock clock;
    runtime::Stage native(64, 64);
    runtime::Runtime pump(clock, native);
    display::GpuLayer layer(native, {0, 0, 64, 64});
    int created = 0;
    layer.addEventListener(display::GpuLayer::ROOT_CREATED, [&](events::Event&) { ++created; });
    EXPECT_EQ(layer.root(), nullptr);

    // This frame runs before start() and still makes the root, which the next lines need as a
    // parent for the quad.
    pump.stepFrame();
    ASSERT_NE(layer.root(), nullptr);
    layer.root()->addChild(std::make_shared<display::Quad>(10, 10, 0xFF0000));
    pump.stepFrame();
    EXPECT_EQ(layer.target().pixel(5, 5) & 0xFFFFFF, 0u);  // not started yet

    layer.start();
    pump.stepFrame();
    // Three frames have run by now, and ROOT_CREATED was sent for the first one only.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(layer.target().pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
}

TEST(GpuLayer, AnExposedWindowIsDrawnAgainThoughNothingChanged)
{
    runtime::ManualClock clock;
    runtime::Stage native(64, 64);
    runtime::Runtime pump(clock, native);
    display::GpuLayer layer(native, {0, 0, 64, 64});
    layer.start();
    pump.stepFrame();
    // Nothing changed since the frame before, so this one adds nothing to the count.
    pump.stepFrame();
    EXPECT_EQ(layer.renderer().drawnFrames(), 1);

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    native.handleEvent(exposed);
    pump.stepFrame();
    // Only the first frame after the expose draws, which takes the count from 1 to 2 and not to 3.
    pump.stepFrame();
    EXPECT_EQ(layer.renderer().drawnFrames(), 2);
}

TEST(GpuLayer, PointerEventsBecomeTouchesInStagePoints)
{
    runtime::Stage native(200, 200);
    display::GpuLayer layer(native, {20, 10, 100, 100});
    layer.stage().setStageWidth(50);  // two window pixels per stage point
    layer.stage().setStageHeight(50);
    layer.nextFrame();
    auto quad = std::make_shared<display::Quad>(10, 10);
    quad->setPosition(20, 20);
    layer.root()->addChild(quad);

    std::vector<std::pair<display::TouchPhase, base::Point>> seen;
    quad->addEventListener(display::TouchEvent::TOUCH, [&](events::Event& e) {
        if (const display::Touch* touch = static_cast<display::TouchEvent&>(e).getTouch(quad.get()))
            seen.push_back({touch->phase(), touch->getLocation(nullptr)});
    });
    // The layer's origin is taken off before scaling: (70 - 20) / 2 = 25 and (60 - 10) / 2 = 25.
    native.pointer({PointerEvent::Phase::Move, 70, 60});  // stage (25, 25): hover
    native.pointer({PointerEvent::Phase::Down, 70, 60});
    // This maps to (80, 85), far from the quad's 20 to 30 range, yet the quad hears it because the
    // press began there.
    native.pointer({PointerEvent::Phase::Move, 180, 180});  // dragged off it
    native.pointer({PointerEvent::Phase::Up, 180, 180});
    native.pointer({PointerEvent::Phase::Up, 70, 60});  // a release without a press

    using display::TouchPhase;
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].first, TouchPhase::Hover);
    EXPECT_EQ(seen[0].second, (base::Point{25, 25}));
    EXPECT_EQ(seen[1].first, TouchPhase::Began);
    EXPECT_EQ(seen[2].first, TouchPhase::Moved);
    EXPECT_EQ(seen[2].second, (base::Point{80, 85}));
    EXPECT_EQ(seen[3].first, TouchPhase::Ended);

    layer.dispose();
    native.pointer({PointerEvent::Phase::Down, 70, 60});  // no longer listened to
    EXPECT_EQ(seen.size(), 4u);
}

TEST(GpuLayer, ATouchListenerMayDisposeTheLayer)
{
    runtime::Stage native(100, 100);
    display::GpuLayer layer(native, {0, 0, 100, 100});
    layer.nextFrame();
    auto quad = std::make_shared<display::Quad>(10, 10);
    layer.root()->addChild(quad);
    int touches = 0;
    quad->addEventListener(display::TouchEvent::TOUCH, [&](events::Event&) {
        ++touches;
        // The layer goes away while its own touch is still being dispatched. The release that
        // follows must find no listener, so the count stays at 1.
        layer.dispose();
    });
    native.pointer({PointerEvent::Phase::Down, 5, 5});
    native.pointer({PointerEvent::Phase::Up, 5, 5});
    EXPECT_EQ(touches, 1);
}

}  // namespace
