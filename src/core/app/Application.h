#pragma once

#include "core/app/ApplicationMainLoop.h"
#include "core/app/IApplicationConfigurator.h"
#include "core/app/IApplicationView.h"
#include "core/app/IMainLoopTarget.h"
#include "core/app/preloader/IApplicationPreloadManager.h"
#include "core/game/IGame.h"

#include <functional>
#include <memory>
#include <string>

namespace core {
class IApplicationContext;
}  // namespace core
namespace platform::events {
class Event;
}  // namespace platform::events

namespace core::app {

// Takes the app from a sized stage to a running game: the GPU layer, the context and its
// modules, the preloader, the game object and the main loop, each step on the event of the one
// before. The view and the context are held class-wide: one of each per process, until destroy.
//
// Every failure of the start-up ends in failStartup(phase, message): the first call wins, the
// start-up goes no further and the frame pump is asked to quit. The default handler writes
// "FATAL ERROR start-up (<phase>): <message>" to the log and to stderr and shows an error box,
// over the window when one exists (not with TAVVIX_NO_DIALOGS=1); main then exits with status 1.
class Application : public IMainLoopTarget {
public:
    static inline const std::string GAME_PARAM_APPCONTEXT = "game.parameter.appContext";
    static inline const std::string GAME_PARAM_GPU_ROOT = "game.parameter.gpuRoot";
    static inline const std::string PHASE_WINDOW = "window";
    static inline const std::string PHASE_MODULES = "modules";
    static inline const std::string PHASE_PRELOAD = "preload";
    static inline const std::string PHASE_ACTION = "action";
    static inline const std::string PHASE_GAME = "game";
    static inline const std::string FATAL_PREFIX = "FATAL ERROR start-up (";
    static inline const std::string FIRST_FRAME_TRACE = "--- First frame of the game ---";

    using FailureHandler = std::function<void(const std::string& phase, const std::string& message)>;

    // The main-loop values, copied from the configurator by initialize.
    static inline int TICKS_PER_SECOND = 30;
    static inline int SKIP_TIME = 33;
    static inline int MAX_FRAME_SKIP = 5;
    static inline bool USE_SIMPLE_GAME_LOOP = false;
    static inline double DT_FOR_SIMPLE_GAME_LOOP = 16;

    Application();
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static const std::shared_ptr<IApplicationView>& view();
    static const std::shared_ptr<IApplicationContext>& context();

    // Returns at once; the rest follows on events.
    virtual void initialize(std::shared_ptr<IApplicationView> view, std::shared_ptr<IApplicationConfigurator> config);
    const std::shared_ptr<game::IGame>& game() const { return _game; }
    // Called right after game.start().
    void setGameStartedHandler(std::function<void()> handler) { _gameStarted = std::move(handler); }
    // Releases the context, the frame listener, the view and the game, in that order.
    void destroy();

    // The location the data was loaded from, cut just after its last "/". A file URL has its
    // escapes decoded first; a path is taken as it is ("a%25b" stays so).
    static std::string baseLocation(const std::string& location);

    static void failStartup(const std::string& phase, const std::string& message);
    static bool startupFailed() { return failureState().failed; }
    // Tests record failures instead; an empty handler restores the default.
    static void setStartupFailureHandler(FailureHandler handler) { failureState().handler = std::move(handler); }
    // Forgets an earlier failure, for a new start-up in the same process.
    static void resetStartupFailure() { failureState().failed = false; }

    bool isGamePaused() const override;
    void updateGameObjectsLogic(double dT) override;
    void renderGameObjects(double phase) override;

protected:
    void handleGpuLayerInitializationComplete(platform::events::Event& event);

private:
    struct FailureState {
        bool failed = false;
        FailureHandler handler;
    };
    static FailureState& failureState();
    static void reportFailure(const std::string& phase, const std::string& message);

    void onContextInitialized(platform::events::Event& event);
    void startPreloader();
    void onPreloaderProgress(platform::events::Event& event);
    void onPreloaderComplete(platform::events::Event& event);
    void onPreloaderError(platform::events::Event& event);
    void stopPreloader();
    void createGame(std::shared_ptr<modules::ModuleParameters> params);
    void startGame();
    void onEnterFrame(platform::events::Event& event);
    // Runs one step of the start-up; what it throws ends the start-up in that phase.
    void guarded(const std::string& phase, const std::function<void()>& step);

    std::shared_ptr<IApplicationConfigurator> _configurator;
    std::shared_ptr<preloader::IApplicationPreloadManager> _preloaderManager;
    std::shared_ptr<game::IGame> _game;
    std::unique_ptr<ApplicationMainLoop> _mainLoop;
    platform::runtime::Stage* _frameStage = nullptr;
    std::function<void()> _gameStarted;
    bool _firstFrameTraced = false;
};

}  // namespace core::app
