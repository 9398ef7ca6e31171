/*
 * Drives the running application in a small window and checks that skipping unchanged frames
 * neither draws needlessly nor leaves an old picture up. The layer's own renderer steps with the
 * application, and its count of drawn frames shows which steps really drew. A second renderer with
 * skipping off then draws the same tree into the same target, and the pixels before and after must
 * match. The rig has to start first, because the layer and its target come from the running view.
 */
#include "core/app/Application.h"
#include "core/app/ApplicationView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/Stage.h"
#include "support/app/StartupRig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::app::Application;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::GpuLayer;
using support::app::StartupRig;

// Depth-first in child order, testing an object before its children, so the first match wins when
// names repeat. A null object or no match gives null.
DisplayObject* find(DisplayObject* object, const std::string& name)
{
    if (!object) return nullptr;
    if (object->name() == name) return object;
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object))
        for (int i = 0; i < container->numChildren(); ++i)
            if (auto* found = find(container->getChildAt(i), name)) return found;
    return nullptr;
}

class StillFramesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.start());
        auto* view = dynamic_cast<core::app::ApplicationView*>(Application::view().get());
        ASSERT_NE(view, nullptr);
        layer = view->gpuLayer();
        ASSERT_NE(layer, nullptr);
        everyFrame = std::make_unique<platform::display::StageRenderer>(layer->target());
        everyFrame->setViewport(layer->viewport());
        everyFrame->setSkipUnchangedFrames(false);
    }

    // The target holds the frame the tree would draw now, whether or not that frame was drawn.
    bool showsTheTreeAsItIs()
    {
        // Read before the second renderer draws over the same target; afterwards the forced frame
        // would be compared with itself.
        const auto shown = layer->target().readPixels();
        everyFrame->renderFrame(layer->stage(), rig.stage().children());
        return shown.pixels == layer->target().readPixels().pixels;
    }

    // Steps frame by frame, checking each one; gives the frames drawn.
    int64_t stepChecking(int frames, const char* what)
    {
        const int64_t before = layer->renderer().drawnFrames();
        for (int frame = 0; frame < frames; ++frame) {
            // One frame per check, so a wrong frame can't be hidden by a later one that is right.
            rig.stepFrames(1);
            EXPECT_TRUE(showsTheTreeAsItIs()) << what << ", frame " << frame;
        }
        return layer->renderer().drawnFrames() - before;
    }

    void tap(const std::string& name)
    {
        auto* button = find(&layer->stage(), name);
        ASSERT_NE(button, nullptr) << name;
        const auto bounds = button->getBounds(&layer->stage());
        const auto& viewport = layer->viewport();
        // Stage to window coordinates: scale by viewport over stage size, then add the viewport's
        // offset. On a stage 720 wide, a viewport at 0 and 360 wide puts a centre of 200 at 100.
        const double x = viewport.x + (bounds.x + bounds.width / 2) * viewport.width / layer->stage().stageWidth();
        const double y = viewport.y + (bounds.y + bounds.height / 2) * viewport.height / layer->stage().stageHeight();
        using Phase = platform::runtime::PointerEvent::Phase;
        rig.stage().pointer({Phase::Down, x, y});
        rig.stepFrames(1);
        // No step follows the release, so what it changes on screen falls in the frames the caller
        // steps next.
        rig.stage().pointer({Phase::Up, x, y});
    }

    int64_t drawnOver(int frames)
    {
        const int64_t before = layer->renderer().drawnFrames();
        rig.stepFrames(frames);
        return layer->renderer().drawnFrames() - before;
    }

    // A small window keeps the pixel comparisons of every frame quick.
    static StartupRig::Options smallWindow()
    {
        StartupRig::Options options;
        options.width = 360;
        options.height = 640;
        return options;
    }

    StartupRig rig{smallWindow()};
    GpuLayer* layer = nullptr;
    // Declared after the rig, so it is destroyed before the rig whose target it draws into.
    std::unique_ptr<platform::display::StageRenderer> everyFrame;
};

}  // namespace

TEST_F(StillFramesTest, FramesThatWouldLookTheSameAreNotDrawnAndTheWindowStillShowsEveryChange)
{
    stepChecking(30, "the intro");
    EXPECT_EQ(drawnOver(60), 0) << "the intro standing still";

    tap("playsolo");
    EXPECT_GT(stepChecking(90, "the intro going and the practice game coming in"), 10);
    EXPECT_EQ(find(&layer->stage(), "playsolo"), nullptr) << "the intro is gone";
    EXPECT_EQ(drawnOver(60), 0) << "the practice game waiting for the player";

    rig.stage().resize(rig.stage().stageWidth(), rig.stage().stageHeight());
    EXPECT_EQ(drawnOver(1), 0) << "a resize to the same size changes nothing";
}
