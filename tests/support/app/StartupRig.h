#pragma once

#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationStarter.h"
#include "core/app/preloader/IApplicationPreloadManager.h"
#include "core/modules/ModuleParameters.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "platform/storage/ILocalStore.h"
#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace support::app {

// The whole start-up, headless: a copy of the game tree (with small manifests and layouts of its
// own where the tree has none yet), a manual clock stepped 16 ms a frame, an in-memory store,
// the recording analytics module (or the game's own) and a recording view factory for the
// controller. Failures of
// the start-up are recorded, not reported; every process-wide handle is given back at the end.
class StartupRig {
public:
    struct Options {
        int width = 720;
        int height = 1280;
        int fullScreenHeight = 0;  // 0: the stage's height
        std::map<std::string, platform::storage::StoreValue> store;
        // Changes the copied game tree before the start.
        std::function<void(const std::filesystem::path& tree)> editTree;
        // The game's own analytics module and client instead of the recording one, its identity
        // files in the rig's folder; the client is forgotten at the end.
        bool realAnalytics = false;
        // The configurator gets no preloader actions, so no action leaves results for the game.
        bool withoutActions = false;
    };
    using Failure = std::pair<std::string, std::string>;  // phase, message

    static constexpr int FRAME_MS = 16;
    static constexpr int STEP_CAP = 3000;

    explicit StartupRig(Options options);
    StartupRig() : StartupRig(Options{}) {}
    ~StartupRig();
    StartupRig(const StartupRig&) = delete;
    StartupRig& operator=(const StartupRig&) = delete;

    // Attaches the starter to the stage (the start-up begins) and steps frames until the game
    // has started or the start-up failed; false when neither happened within the cap.
    bool start();
    // Steps frames until the test says so; false when the cap came first.
    bool stepUntil(const std::function<bool()>& done, int cap = STEP_CAP);
    void stepFrames(int count);

    const std::filesystem::path& tree() const { return _tree; }
    platform::runtime::Stage& stage() { return *_stage; }
    platform::runtime::ManualClock& clock() { return _clock; }
    ::core::app::Application* application() const { return _starter->application(); }
    ::app::AndroidApplicationStarter& starter() { return *_starter; }
    platform::storage::ILocalStore& store() { return *_store; }
    bool realAnalytics() const { return _realAnalytics; }
    bool withoutActions() const { return _withoutActions; }

    support::base::TraceLines traces;
    std::vector<Failure> failures;
    std::vector<std::string> errorLog;
    std::vector<std::string> configuratorActions;                       // action ids handed to the configurator
    std::shared_ptr<::core::modules::ModuleParameters> gameParameters;  // as createGame was given them
    std::shared_ptr<::app::AndroidApplicationConfigurator> configurator;
    // Every "progress" event the preloader sent, in order.
    std::vector<::core::app::preloader::IApplicationPreloadManager::ProgressData> progressEvents;

private:
    static void copyTree(const std::filesystem::path& to);
    static void writeStandIns(const std::filesystem::path& tree);

    support::storage::TempFolder _folder;
    std::filesystem::path _tree;
    bool _realAnalytics;
    bool _withoutActions;
    // One clock for every rig of the process: the audio engine lives as long as the process and
    // keeps the clock it first met.
    static platform::runtime::ManualClock& processClock();

    platform::runtime::ManualClock& _clock = processClock();
    std::unique_ptr<platform::runtime::Stage> _stage;
    std::unique_ptr<platform::runtime::Runtime> _runtime;
    std::shared_ptr<platform::storage::ILocalStore> _store;
    std::unique_ptr<::app::AndroidApplicationStarter> _starter;
};

}  // namespace support::app
