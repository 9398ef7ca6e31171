/*
 * Runs the application's start-up inside a test, on a copied game tree and a clock that moves only
 * when frames are stepped. The constructor prepares files, paths, store, failure handlers, stage
 * and runtime, and start attaches the starter. The starter then creates a configurator that swaps
 * in test parts and writes what it sees back into the rig. Since paths, handlers and the clock are
 * shared by the process, two rigs must not be alive at once, and the destructor undoes the
 * settings in a fixed order.
 */
#include "support/app/StartupRig.h"

#include "core/IApplicationContext.h"
#include "core/app/Application.h"
#include "core/common/logger/ErrorLog.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/storage/StorageModule.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Paths.h"
#include "setting/AssetsHelper.h"
#include "setting/GameConstants.h"
#include "support/app/RecordingAnalyticModule.h"
#include "support/game/GameplayViewFactory.h"
#include "support/storage/FakeLocalStore.h"
#include "trellan/analytics/sdk/Events.h"

#include <fstream>

namespace support::app {

namespace fs = std::filesystem;

namespace {

// Used twice in writeStandIns, for the manifest entries and for the layout files, so a name added
// here gets both.
const std::vector<std::string> LAYOUTS = {"IntroPanel", "GamePanel", "GameEnd", "Dialog", "Options",
                                          "WordList",   "Help1",     "Help2",   "Help3",  "DialogOpponentIsThinking"};

// Creates the missing parent folders first, as ofstream does not. Binary mode keeps "\n" as one
// byte on every platform.
void write(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class RigConfigurator : public ::app::AndroidApplicationConfigurator {
public:
    RigConfigurator(ActionList actions, StartupRig& rig, std::shared_ptr<platform::storage::ILocalStore> store)
        : AndroidApplicationConfigurator(std::move(actions)), _rig(rig), _store(std::move(store))
    {}

    // The base class goes first; the view factory is then built on the event bus taken from the
    // context and added as a realization.
    void init(::core::IApplicationContext& context) override
    {
        AndroidApplicationConfigurator::init(context);
        std::shared_ptr<::game::gameplay::controller::IGameplayViewFactory> views =
            std::make_shared<support::game::GameplayViewFactory>(
                context.getRealization<::core::eventbus::IVelEventBus>());
        addRealization(views);
    }

    std::shared_ptr<::core::app::preloader::IApplicationPreloadManager>
    getPreloadManager(std::shared_ptr<::core::IApplicationContext> context) override
    {
        using Manager = ::core::app::preloader::IApplicationPreloadManager;
        auto manager = AndroidApplicationConfigurator::getPreloadManager(std::move(context));
        // Events without ProgressData are skipped. The data is copied into the rig, so it outlasts
        // the event.
        manager->addEventListener(Manager::PROGRESS, [this](platform::events::Event& event) {
            if (const auto* progress = event.data<Manager::ProgressData>()) _rig.progressEvents.push_back(*progress);
        });
        return manager;
    }

    std::shared_ptr<::core::game::IGame> createGame(const ::core::modules::ModuleParameters& params) override
    {
        // Copied before the base creates the game, so the test can still read the parameters after
        // the caller's object is gone.
        _rig.gameParameters = std::make_shared<::core::modules::ModuleParameters>(params);
        return AndroidApplicationConfigurator::createGame(params);
    }

protected:
    std::shared_ptr<::core::modules::IModule> createStorageModule() override
    {
        // Whatever two strings the module passes, it gets the one store the rig seeded, so tests
        // see the game's writes through store().
        return std::make_shared<::core::storage::StorageModule>(
            [store = _store](const std::string&, const std::string&) { return store; });
    }
    // Start-up tests hear analytics through the recording module unless they ask for the real one.
    std::shared_ptr<::core::modules::IModule> createAnalyticModule() override
    {
        if (_rig.realAnalytics()) return AndroidApplicationConfigurator::createAnalyticModule();
        return std::make_shared<::support::app::RecordingAnalyticModule>();
    }

private:
    StartupRig& _rig;
    std::shared_ptr<platform::storage::ILocalStore> _store;
};

class RigStarter : public ::app::AndroidApplicationStarter {
public:
    RigStarter(StartupRig& rig, std::shared_ptr<platform::storage::ILocalStore> store)
        : _rig(rig), _store(std::move(store))
    {}

protected:
    std::shared_ptr<::core::app::IApplicationConfigurator> createApplicationConfigurator() override
    {
        // The ids are noted from the same list the configurator receives; with withoutActions both
        // are empty.
        const auto actions = _rig.withoutActions() ? ActionList{} : getPreloaderActions();
        for (const auto& action : actions) _rig.configuratorActions.push_back(action->getId());
        _rig.configurator = ::app::AndroidApplicationConfigurator::create<RigConfigurator>(actions, _rig, _store);
        return _rig.configurator;
    }

private:
    StartupRig& _rig;
    std::shared_ptr<platform::storage::ILocalStore> _store;
};

}  // namespace

// The clock is never set back, so a later rig starts at the time the earlier one reached. Tests
// should measure differences, not absolute times.
platform::runtime::ManualClock& StartupRig::processClock()
{
    static platform::runtime::ManualClock clock;
    return clock;
}

void StartupRig::copyTree(const fs::path& to)
{
    fs::create_directories(to);
    fs::copy(TAVVIX_GAME_DIR "/assets", to / "assets", fs::copy_options::recursive);
    fs::copy(TAVVIX_GAME_DIR "/assetsPlatformSpecific", to / "assetsPlatformSpecific", fs::copy_options::recursive);
}

// Until the game tree ships its manifests, layouts and fallbacks file, small ones of ours serve.
void StartupRig::writeStandIns(const fs::path& tree)
{
    // Each file is checked on its own, so what the copied tree already has is kept and only the
    // gaps are filled.
    if (!fs::exists(tree / "assets/config/assets.xml"))
        write(tree / "assets/config/assets.xml",
              R"(<assets><asset type="file" path="assets/config/sounds.xml"/></assets>)");
    if (!fs::exists(tree / "assetsPlatformSpecific/config/assets.xml")) {
        std::string manifest = "<assets>\n";
        for (const auto& font : ::setting::AssetsHelper::FONTS)
            manifest += R"(<asset type="file" path="assetsPlatformSpecific/textures/{r}x/fonts/)" + font + ".xml\"/>\n";
        for (const auto& layout : LAYOUTS)
            manifest += R"(<asset type="file" path="assetsPlatformSpecific/config/gui/)" + layout + ".xml\"/>\n";
        for (const char* data : {"opponent_words.txt", "user_words.txt", "settings.txt"})
            manifest += R"(<asset type="file" path="assets/config/)" + std::string(data) + "\"/>\n";
        write(tree / "assetsPlatformSpecific/config/assets.xml", manifest + "</assets>\n");
    }
    for (const auto& layout : LAYOUTS) {
        const fs::path path = tree / "assetsPlatformSpecific/config/gui" / (layout + ".xml");
        if (!fs::exists(path)) write(path, "<ui/>\n");
    }
    if (!fs::exists(tree / "assetsPlatformSpecific/data/locale/fallbacks.xml"))
        write(tree / "assetsPlatformSpecific/data/locale/fallbacks.xml", "<fallbacks/>\n");
}

StartupRig::StartupRig(Options options)
    : _tree(_folder.path() / "game"), _realAnalytics(options.realAnalytics), _withoutActions(options.withoutActions)
{
    copyTree(_tree);
    writeStandIns(_tree);
    if (options.editTree) options.editTree(_tree);
    platform::base::Paths::setDataDirectory(_tree.string());
    if (_realAnalytics) platform::base::Paths::setAppStorageDirectory((_folder.path() / "storage").string());

    auto store = std::make_shared<support::storage::FakeLocalStore>();
    for (const auto& [key, value] : options.store) store->set(key, value);
    _store = store;

    ::core::app::Application::resetStartupFailure();
    ::core::app::Application::setStartupFailureHandler(
        [this](const std::string& phase, const std::string& message) { failures.emplace_back(phase, message); });
    ::core::common::logger::ErrorLog::callback = [this](const std::string& report) { errorLog.push_back(report); };
    // This id is static and outlives a rig; clearing it here and in the destructor keeps one
    // test's game out of the next.
    setting::GameConstants::CURRENT_GAMEPLAY_ID.clear();

    _stage = std::make_unique<platform::runtime::Stage>(options.width, options.height);
    // With the defaults, 0 falls back to the height, giving 720 by 1280 for both sizes.
    _stage->setFullScreenSize(options.width, options.fullScreenHeight ? options.fullScreenHeight : options.height);
    _runtime = std::make_unique<platform::runtime::Runtime>(_clock, *_stage);
    _starter = std::make_unique<RigStarter>(*this, _store);
}

StartupRig::~StartupRig()
{
    // The pointer is null when no application was created. Destroying comes before the starter is
    // dropped, while runtime and stage still exist.
    if (auto* app = _starter->application()) app->destroy();
    _starter.reset();
    configurator.reset();
    // The client's timers live on the runtime's scheduler: it goes first.
    if (_realAnalytics) ::trellan::analytics::sdk::Events::forget();
    // The main juggler is shared by the process, so animations left in it would run on into the
    // next rig.
    platform::animation::Juggler::main().purge();
    for (const auto& font : ::setting::AssetsHelper::FONTS)
        ::core::ui::components::textfield::VelTextField::unregisterBitmapFont(font);
    // The runtime was built on the stage, so it goes first; the stage is freed later with the
    // members. The handlers that capture this are removed after it, so failures during the
    // teardown still have a live rig to land in.
    _runtime.reset();
    ::core::app::Application::setStartupFailureHandler(nullptr);
    ::core::app::Application::resetStartupFailure();
    ::core::common::logger::ErrorLog::callback = nullptr;
    platform::base::Paths::setDataDirectory("");
    if (_realAnalytics) platform::base::Paths::setAppStorageDirectory("");
    setting::GameConstants::CURRENT_GAMEPLAY_ID.clear();
}

bool StartupRig::start()
{
    _starter->attachTo(*_stage);
    // A recorded failure also ends the wait with true, so callers must look at failures to tell a
    // started game from a failed start.
    return stepUntil([this] { return !failures.empty() || (application() && application()->game()); });
}

// The condition is asked before each frame and once more after the last, so one that already holds
// costs no frame and a cap of 0 still asks once. The default cap of 3000 frames at 16 ms covers 48
// seconds of clock time.
bool StartupRig::stepUntil(const std::function<bool()>& done, int cap)
{
    for (int step = 0; step < cap; ++step) {
        if (done()) return true;
        _clock.advance(FRAME_MS);
        _runtime->stepFrame();
    }
    return done();
}

void StartupRig::stepFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves before the frame runs, so the frame sees the new time; 10 frames advance
        // it by 160 ms.
        _clock.advance(FRAME_MS);
        _runtime->stepFrame();
    }
}

}  // namespace support::app
