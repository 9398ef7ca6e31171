/*
 * Runs the whole preloading with real file and resource managers over a temporary folder, then
 * tests the progress bar by itself. Both asset manifests are empty, so loading adds no values of
 * its own and the reported progress depends only on the weights of the scripted actions. Frames
 * are stepped by hand until the manager raises COMPLETE; after that the merged results and the
 * failed actions are read from it. The bar's animation runs on the shared main juggler, which the
 * fixture purges after each test.
 */
#include "core/app/preloader/ApplicationPreloadManager.h"

#include "core/app/preloader/ApplicationPreloaderView.h"
#include "core/app/preloader/BaseApplicationPreloaderAction.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "platform/animation/Juggler.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "platform/textures/GpuContext.h"
#include "support/storage/TempFolder.h"
#include "support/ui/UiFakeContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace {

using core::app::preloader::ApplicationPreloaderView;
using core::app::preloader::ApplicationPreloadManager;
using core::app::preloader::BaseApplicationPreloaderAction;
using core::app::preloader::IApplicationPreloadManager;

// Ends as the test says, leaving the results it is given.
class ScriptedAction : public BaseApplicationPreloaderAction {
public:
    ScriptedAction(std::string id, double weight, bool fails, std::map<std::string, int> results)
        : BaseApplicationPreloaderAction(std::move(id), weight), _fails(fails), _results(std::move(results))
    {}
    void execute(std::shared_ptr<core::IApplicationContext>) override
    {
        // With no results the parameters are not created here, so the merge also meets actions
        // that leave nothing.
        if (!_results.empty()) {
            _afterPartyParams = std::make_shared<core::modules::ModuleParameters>();
            for (const auto& [key, value] : _results) _afterPartyParams->set(key, value);
        }
        // Comes last, so the results are in place by the time the manager learns that the action
        // has ended. Both outcomes are reported within execute itself, without waiting for a
        // frame.
        _fails ? handleExecutionFailed("scripted") : handleExecutionCompleted();
    }

private:
    bool _fails;
    std::map<std::string, int> _results;
};

// Both manifests empty, real file and resource managers over a folder of their own.
class ApplicationPreloadManagerTest : public ::testing::Test {
protected:
    ApplicationPreloadManagerTest()
    {
        // The manager reads one manifest from each folder, so both must exist.
        for (const auto* folder : {&ApplicationPreloadManager::ASSETS_FOLDER,
                                   &ApplicationPreloadManager::PLATFORM_SPECIFIC_ASSETS_ROOT_FOLDER}) {
            const auto manifest = root.path() / (*folder + ApplicationPreloadManager::ASSETS_CONFIG_FILE);
            std::filesystem::create_directories(manifest.parent_path());
            std::ofstream(manifest) << "<assets><!-- nothing --></assets>";
        }
        files->initialize();
        // The file manager gets its root before the resource manager built on it is initialized.
        // The slash is added because path().string() need not end in one.
        files->setRootPath(root.path().string() + "/");
        resources->initialize();
        context->add<core::assets::fileManager::IFileManager>(files);
        context->add<core::assets::resourceManager::IResourceManager>(resources);
    }
    ~ApplicationPreloadManagerTest() override
    {
        resources->destroy();
        // The main juggler outlives the fixture, so animations left on it would run on into the
        // next test.
        platform::animation::Juggler::main().purge();
    }

    // Runs the whole preloading; gives every progress value it reported.
    std::vector<double> run(ApplicationPreloadManager& manager)
    {
        std::vector<double> values;
        bool complete = false;
        // Listeners are added before initialize because the first value, 0, belongs to the
        // expected sequence. They refer to locals of this method, so each manager is run only
        // once.
        manager.addEventListener(IApplicationPreloadManager::PROGRESS, [&](platform::events::Event& e) {
            values.push_back(e.data<IApplicationPreloadManager::ProgressData>()->loaded);
        });
        manager.addEventListener(platform::events::Event::COMPLETE, [&](platform::events::Event&) { complete = true; });
        manager.initialize();
        // The limit turns a preloading that never completes into a failed check instead of an
        // endless loop.
        for (int frame = 0; frame < 200 && !complete; ++frame) {
            clock.advance(16);
            runtime.stepFrame();
        }
        EXPECT_TRUE(complete);
        return values;
    }

    support::storage::TempFolder root;
    platform::runtime::ManualClock clock;
    platform::runtime::Stage stage{64, 64};
    // Members are built in the order they are declared: the runtime needs the clock and the stage
    // above it, and the resource manager needs the file manager.
    platform::runtime::Runtime runtime{clock, stage};
    std::shared_ptr<core::assets::fileManager::FileManager> files =
        std::make_shared<core::assets::fileManager::FileManager>();
    std::shared_ptr<core::assets::resourceManager::ResourceManager> resources =
        std::make_shared<core::assets::resourceManager::ResourceManager>(files);
    std::shared_ptr<support::ui::UiFakeContext> context = std::make_shared<support::ui::UiFakeContext>();
};

}  // namespace

// Empty manifests load at once, so the values are those of the actions alone.
TEST_F(ApplicationPreloadManagerTest, TheBarMovesByEachActionsWeightAndTheResultsMergeInOrder)
{
    using Results = std::map<std::string, int>;
    struct Step {
        std::string id;
        double weight;
        bool fails;
        Results results;
    };
    // Loading gets the share the weights leave, 1 - min(1, sum). Weights 0.2 and 0.3 leave 0.5, so
    // the bar reads 0 at the start, 0.5 after loading, 0.7 and 1 after the actions, and a closing
    // 1. Weights 0.75 and 0.5 leave loading nothing, and the uncapped sum reaches 1.25 before that
    // closing 1.
    const struct {
        const char* what;
        std::vector<Step> actions;
        std::vector<double> progress;  // from initialize to the end
        // No value means that the manager has no merged parameters at all, as when there are no
        // actions. An empty map means that it has them, but with nothing inside.
        std::optional<Results> merged;
    } cases[] = {
        {"no actions: loading ends at 1 and nothing is left", {}, {0, 1, 1}, std::nullopt},
        {"weights above 1 are capped for loading and climb past 1 before the last",
         {{"a", 0.75, false, {}}, {"b", 0.5, false, {}}},
         {0, 0, 0.75, 1.25, 1},
         Results{}},
        {"a failed action moves the bar and its results still merge",
         {{"a", 0.25, true, {{"k", 1}}}, {"b", 0.25, false, {{"m", 3}}}},
         {0, 0.5, 0.75, 1, 1},
         Results{{"k", 1}, {"m", 3}}},
        {"the later action's value wins, a failed one's too",
         {{"a", 0.2, false, {{"k", 1}, {"m", 2}}}, {"b", 0.3, true, {{"k", 5}}}},
         {0, 0.5, 0.7, 1, 1},
         Results{{"k", 5}, {"m", 2}}},
    };
    for (const auto& c : cases) {
        ApplicationPreloadManager::ActionList actions;
        for (const auto& step : c.actions)
            actions.push_back(std::make_shared<ScriptedAction>(step.id, step.weight, step.fails, step.results));
        ApplicationPreloadManager manager(context, actions);
        const auto values = run(manager);
        // Stops here on a wrong count, since the loop below indexes both lists.
        ASSERT_EQ(values.size(), c.progress.size()) << c.what;
        for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.progress[i], 1e-9) << c.what << " " << i;
        const auto merged = manager.afterPartyParams();
        // Asserted so that past the next line both the merged parameters and the expected map are
        // known to exist.
        ASSERT_EQ(merged != nullptr, c.merged.has_value()) << c.what;
        if (!merged) continue;
        Results found;
        // The scripted actions store nothing but int values, so every key can be read as an int.
        for (const auto& key : merged->keys()) found[key] = *merged->get<int>(key);
        EXPECT_EQ(found, *c.merged) << c.what;
        // A failed action does not stop the run; it is only listed, and the actions after it still
        // execute.
        EXPECT_EQ(manager.failedActions().size(),
                  size_t(std::count_if(c.actions.begin(), c.actions.end(), [](const Step& s) { return s.fails; })))
            << c.what;
    }
}

TEST_F(ApplicationPreloadManagerTest, TheViewsBarReachesItsValueInHalfASecondAndTheLastInATenth)
{
    const auto target = platform::render::RenderTarget::headless(72, 128);
    // Created before the view and so destroyed after it, which keeps the context in place for the
    // view's whole life.
    platform::textures::GpuContext gpu{target->renderer()};
    ApplicationPreloaderView view;
    view.initialize(72, 128);
    const double full = view.barWidth();
    // With a width of 0 the exact comparisons below would hold without any movement.
    ASSERT_GT(full, 0);
    auto& juggler = platform::animation::Juggler::main();
    view.progress(0.5);
    // Time is fed to the juggler directly, with no frames stepped, so the widths depend on these
    // amounts alone.
    juggler.advanceTime(0.25);
    // Halfway through the half second the mask must be on its way: past 0 but short of its target.
    EXPECT_GT(view.maskWidth(), 0);
    EXPECT_LT(view.maskWidth(), full * 0.5);
    juggler.advanceTime(0.25);
    // 0.25 + 0.25 is exactly the half second, so the target is reached without a tolerance.
    EXPECT_DOUBLE_EQ(view.maskWidth(), full * 0.5);
    view.progress(1);
    // The final value 1 uses the shorter time of 0.1 s; at the usual half second the bar would
    // still be short of full here.
    juggler.advanceTime(0.1);
    EXPECT_DOUBLE_EQ(view.maskWidth(), full);
    view.destroy();
}
