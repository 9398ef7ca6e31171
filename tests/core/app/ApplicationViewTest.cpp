/*
 * Checks how the view fits a fixed design area into stages of varying size, and how it builds and
 * gives up its GPU layer. The order is the same throughout: initialize takes the stage and picks
 * the resolution, initializeGpuLayer requests the layer, and a later runtime frame creates the
 * root and raises COMPLETE. Until that frame a resize changes only the stored stage size;
 * afterwards it refits the root at once. dispose ends the life of the layer and frees the view
 * from both stage and runtime, and the last test lays tiled backgrounds under the root's other
 * children.
 */
#include "core/app/ApplicationView.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "platform/textures/Texture.h"

#include <gtest/gtest.h>

#include <utility>

using core::app::ApplicationView;
using platform::events::Event;
using platform::runtime::ManualClock;
using platform::runtime::Runtime;
using platform::runtime::Stage;

namespace {

class ApplicationViewTest : public ::testing::Test {
protected:
    ManualClock clock;

    // Initializes a view on the stage and runs frames until its root exists.
    std::unique_ptr<ApplicationView> readyView(Stage& stage, Runtime& runtime)
    {
        auto view = std::make_unique<ApplicationView>(240, 320);
        view->initialize(stage);
        view->initializeGpuLayer();
        // The root does not exist when initializeGpuLayer returns; it takes a frame to appear.
        runtime.stepFrame();
        return view;
    }
};

TEST_F(ApplicationViewTest, FitsTheDesignAreaIntoEveryStageCentred)
{
    struct Case {
        int width, height;
        double factor;
        const char* folder;
        int baseWidth;
        double baseHeight;
        double coefficient, rootX, rootY;
    };
    // The coefficient is the smaller of width / baseWidth and height / baseHeight, and the spare
    // space is halved. For 800 x 480 that is 480 / 1024 = 0.46875, so the area is 319.6875 wide
    // and x is (800 - 319.6875) / 2 = 240.156. The 200 x 300 stage is first raised to the minimum
    // of 240 x 320, so its coefficient is 320 / 1024 = 0.3125.
    const Case cases[] = {
        {720, 1280, 1, "1", 682, 1024, 720.0 / 682, 0, 99.472},
        {480, 800, 1, "1", 682, 1024, 480.0 / 682, 0, 39.648},
        {800, 480, 1, "1", 682, 1024, 0.46875, 240.156, 0},
        {1080, 1920, 3, "2", 2046, 3072, 1080.0 / 2046, 0, 149.208},
        {1536, 2048, 3, "2", 2046, 3072, 2048.0 / 3072, 86, 0},
        {200, 300, 1, "1", 682, 1024, 0.3125, 13.438, 0},
    };
    for (const Case& c : cases) {
        Stage stage(c.width, c.height);
        Runtime runtime(clock, stage);
        auto view = readyView(stage, runtime);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(view->scaleFactor(), c.factor);
        EXPECT_EQ(view->scaleFactorPathName(), c.folder);
        EXPECT_EQ(view->baseWidth(), c.baseWidth);
        EXPECT_EQ(view->baseHeight(), c.baseHeight);
        EXPECT_NEAR(view->scaleCoefficient(), c.coefficient, 1e-6);
        // Asserted, not just expected, because the checks below go through the root and the layer.
        ASSERT_TRUE(view->gpuLayerCreated());
        EXPECT_NEAR(view->gpuRootView()->x(), c.rootX, 1e-3);
        EXPECT_NEAR(view->gpuRootView()->y(), c.rootY, 1e-3);
        EXPECT_NEAR(view->gpuRootView()->scaleX(), c.coefficient, 1e-6);
        EXPECT_EQ(view->stageWidth(), std::max(c.width, 240));
        EXPECT_EQ(view->gpuLayer()->stage().stageWidth(), view->stageWidth());
        // The viewport spans the view's whole stage; the centring is done by the root's offset
        // alone.
        const auto& viewport = view->gpuLayer()->viewport();
        EXPECT_EQ(viewport.x, 0);
        EXPECT_EQ(viewport.y, 0);
        EXPECT_EQ(viewport.width, view->stageWidth());
        EXPECT_EQ(viewport.height, view->stageHeight());
    }
}

TEST_F(ApplicationViewTest, TheFullScreenHeightChoosesTheResolutionOnce)
{
    // 1536 is the lowest full-screen height that gets the larger assets. The stage itself is only
    // 700 high, so the factor cannot come from its present size.
    for (auto [fullHeight, factor] : {std::pair{1536, 3.0}, std::pair{1535, 1.0}}) {
        Stage stage(500, 700);
        stage.setFullScreenSize(1024, fullHeight);
        ApplicationView view(240, 320);
        view.initialize(stage);
        EXPECT_EQ(view.scaleFactor(), factor) << fullHeight;
        EXPECT_EQ(view.stageWidth(), 500);  // the present size, not the full screen's
        EXPECT_EQ(view.stageHeight(), 700);
        // A full height of 3000 would give 3 if the choice were made again, so the 1535 case shows
        // that neither this change nor the resize reopens it.
        stage.setFullScreenSize(1024, 3000);
        stage.resize(600, 900);
        EXPECT_EQ(view.scaleFactor(), factor);
    }
}

TEST_F(ApplicationViewTest, AResizeBeforeTheRootOnlyUpdatesTheStageSize)
{
    Stage stage(720, 1280);
    Runtime runtime(clock, stage);
    ApplicationView view(240, 320);
    view.initialize(stage);
    view.initializeGpuLayer();
    stage.resize(480, 100);
    EXPECT_EQ(view.stageWidth(), 480);
    EXPECT_EQ(view.stageHeight(), 320);  // clamped to the minimum
    EXPECT_FALSE(view.gpuLayerCreated());
    // The coefficient keeps its starting value of 1 until there is a root to scale.
    EXPECT_EQ(view.scaleCoefficient(), 1);

    // Still before the root exists; the frame that creates it must use this latest size, not the
    // one given to initialize.
    stage.resize(480, 800);
    runtime.stepFrame();
    EXPECT_NEAR(view.scaleCoefficient(), 480.0 / 682, 1e-9);

    stage.resize(800, 480);  // later resizes refit
    // No frame is stepped here: once the root exists, the resize itself refits it, now by height,
    // 480 / 1024.
    EXPECT_NEAR(view.scaleCoefficient(), 0.46875, 1e-9);
    EXPECT_NEAR(view.gpuRootView()->x(), 240.156, 1e-3);
}

TEST_F(ApplicationViewTest, CompleteComesOnceAndDrawingStartsAfterItsListeners)
{
    Stage stage(480, 800);
    Runtime runtime(clock, stage);
    ApplicationView view(240, 320);
    view.initialize(stage);
    view.initializeGpuLayer();
    int completes = 0;
    // Starts as true so that the false expected below can only have come from the listener.
    bool startedDuringComplete = true;
    view.addEventListener(Event::COMPLETE, [&](Event&) {
        ++completes;
        startedDuringComplete = view.gpuLayer()->isStarted();
        EXPECT_TRUE(view.gpuLayerCreated());
    });
    EXPECT_FALSE(view.gpuLayerCreated());
    runtime.stepFrame();
    // A second frame, to show that COMPLETE is not raised again.
    runtime.stepFrame();
    EXPECT_EQ(completes, 1);
    // Listeners find the root in place but drawing not yet begun, so they can fill the scene
    // before the first render.
    EXPECT_FALSE(startedDuringComplete);
    EXPECT_TRUE(view.gpuLayer()->isStarted());
    EXPECT_TRUE(runtime.hasRenderHook());
    view.dispose();
    EXPECT_EQ(view.gpuLayer(), nullptr);
    EXPECT_FALSE(runtime.hasRenderHook()) << "nothing left hooked to the runtime";
}

TEST_F(ApplicationViewTest, AListenerOfCompleteMayDisposeTheView)
{
    Stage stage(480, 800);
    Runtime runtime(clock, stage);
    ApplicationView view(240, 320);
    view.initialize(stage);
    view.initializeGpuLayer();
    view.addEventListener(Event::COMPLETE, [&](Event&) {
        // Removes the layer while the view is still raising the event. What follows the listeners
        // must notice this and not start a layer that is gone; the second call checks that
        // disposing twice does no harm.
        view.dispose();
        view.dispose();
    });
    runtime.stepFrame();
    EXPECT_FALSE(view.gpuLayerCreated());
    EXPECT_EQ(view.gpuLayer(), nullptr);
    EXPECT_FALSE(runtime.hasRenderHook());
}

// The app's teardown may free the stage before the last holder lets go of the view.
TEST_F(ApplicationViewTest, ADisposedViewLetsGoOfItsStage)
{
    // Both are held by pointers so that the test can choose the order in which they go.
    auto stage = std::make_unique<Stage>(480, 800);
    auto view = std::make_unique<ApplicationView>(240, 320);
    {
        Runtime runtime(clock, *stage);
        view->initialize(*stage);
        view->initializeGpuLayer();
        runtime.stepFrame();
        view->dispose();
        EXPECT_EQ(view->nativeStage(), nullptr);
        stage->resize(720, 1280);
        // The width stays at 480 because the disposed view no longer hears the stage's resizes.
        EXPECT_EQ(view->stageWidth(), 480);
    }
    // The stage goes first, so the view's destructor has to manage without it.
    stage.reset();
    view.reset();
}

TEST_F(ApplicationViewTest, TheBackgroundTilesTheStageBehindEverything)
{
    Stage stage(720, 1280);
    Runtime runtime(clock, stage);
    auto view = readyView(stage, runtime);
    auto root = view->gpuRootView();
    root->addChild(std::make_shared<platform::display::Sprite>());  // a screen already there

    auto tile = platform::textures::Texture::fromColor(128, 128);
    view->fillBackWith(tile, platform::textures::Texture::fromColor(4, 4));
    ASSERT_EQ(root->numChildren(), 2);
    auto* back = dynamic_cast<platform::display::Sprite*>(root->getChildAt(0));
    ASSERT_NE(back, nullptr);
    const int columns = 6, rows = 11;  // 720 / 128 + 1 and 1280 / 128 + 1, cut
    // 66 tiles, laid row by row, plus the effect as the last child, above them all.
    ASSERT_EQ(back->numChildren(), columns * rows + 1);
    // Tiles advance by 127, one less than their size, so that neighbours overlap and no seam
    // shows; the sixth column starts at 635.
    EXPECT_DOUBLE_EQ(back->getChildAt(columns - 1)->x(), 5 * 127);
    EXPECT_DOUBLE_EQ(back->getChildAt(columns)->y(), 127);
    auto* effect = back->getChildAt(columns * rows);
    // The effect is stretched over the whole tiled area, 763 x 1398, which is more than the 720 x
    // 1280 stage.
    EXPECT_DOUBLE_EQ(effect->width(), 5 * 127 + 128);
    EXPECT_DOUBLE_EQ(effect->height(), 10 * 127 + 128);
    // Cancels the root's scale, so a tile unit equals a stage pixel whatever the fit.
    EXPECT_NEAR(back->scaleX(), 1 / view->scaleCoefficient(), 1e-12);
    EXPECT_NEAR(back->x(), (682 - back->width()) * 0.5, 1e-9);
    EXPECT_NEAR(back->y(), (1024 - back->height()) * 0.5, 1e-9);

    // No tile, a tile too thin to advance, or no effect.
    view->fillBackWith(nullptr, tile);
    view->fillBackWith(platform::textures::Texture::fromColor(1, 50), tile);
    view->fillBackWith(platform::textures::Texture::fromColor(50, 1.5), tile);
    // A refused tile adds nothing, not even the effect, although the effect passed in was usable.
    EXPECT_EQ(root->numChildren(), 2);
    view->fillBackWith(tile, nullptr);
    // A new background goes in at index 0 in front of no other child and does not replace the
    // earlier one, so the count grows.
    ASSERT_EQ(root->numChildren(), 3);
    EXPECT_EQ(dynamic_cast<platform::display::Sprite*>(root->getChildAt(0))->numChildren(), columns * rows);

    // Two units advance by one, either way round.
    for (const auto& [width, height] : {std::pair{2.0, 640.0}, std::pair{400.0, 2.0}}) {
        // Earlier backgrounds stay, so the count is taken afresh for each pair.
        const int before = root->numChildren();
        view->fillBackWith(platform::textures::Texture::fromColor(width, height), nullptr);
        EXPECT_EQ(root->numChildren(), before + 1) << width << " x " << height;
    }
}

}  // namespace
