/*
 * Drives the start-up as a chain of one-shot listeners: GPU layer complete, context initialized,
 * preloader complete, then frame events for the running game. Handlers remove their own listener
 * on entry, and the work between events runs through guarded, which turns exceptions into a
 * start-up failure and skips steps once one is recorded. The view, the context and the failure
 * state live in function-local statics, so they are shared by all instances and outlast a single
 * Application. destroy empties the view and context slots; the destructor only detaches listeners.
 */
#include "core/app/Application.h"

#include "core/ApplicationContext.h"
#include "core/IRealizationProvider.h"
#include "core/analytic/TAInfo.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/common/Version.h"
#include "core/common/logger/ErrorLog.h"
#include "core/common/logger/Logger.h"
#include "core/modules/BaseModule.h"
#include "core/modules/IModuleInfo.h"
#include "core/modules/events/ApplicationContextEvent.h"
#include "core/panels/panelManager/IPanelManager.h"
#include "platform/base/Paths.h"
#include "platform/base/Trace.h"
#include "platform/crypto/Guid.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "setting/AssetsHelper.h"
#include "setting/GameConstants.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace core::app {

using common::logger::ErrorLog;
using common::logger::Logger;
using modules::events::ApplicationContextEvent;
using platform::events::Event;

namespace {

// A local static is built on first use, so the slot is ready even when other static initializers
// ask for it. The same holds for the context below.
std::shared_ptr<IApplicationView>& sharedView()
{
    static std::shared_ptr<IApplicationView> view;
    return view;
}

std::shared_ptr<IApplicationContext>& sharedContext()
{
    static std::shared_ptr<IApplicationContext> context;
    return context;
}

const std::string PARAM_TRELLAN_ANALYTIC = "trellanAnalytic";
const std::string PARAM_STAGE = "stage";

// Decodes in one pass and never rereads its output: "a%20b" becomes "a b", and "%2541" becomes
// "%41", not "A". A "%" without two hex digits after it is copied as it stands, so "100%" is
// unchanged. "+" is not turned into a space.
std::string percentDecoded(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The uint8_t cast matters for UTF-8 text: a negative char passed to isxdigit is undefined
        // behaviour.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(uint8_t(text[i + 1])) &&
            std::isxdigit(uint8_t(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // With the loop's own increment this passes over all three characters of the escape.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

Application::Application() = default;

// Listeners are registered with this object's address, so they have to be gone before it is. The
// shared view and context are left alone; releasing them is the job of destroy.
Application::~Application()
{
    stopPreloader();
    if (_frameStage) _frameStage->removeEventListener(Event::ENTER_FRAME, this, &Application::onEnterFrame);
}

const std::shared_ptr<IApplicationView>& Application::view()
{
    return sharedView();
}

const std::shared_ptr<IApplicationContext>& Application::context()
{
    return sharedContext();
}

Application::FailureState& Application::failureState()
{
    static FailureState state;
    return state;
}

void Application::failStartup(const std::string& phase, const std::string& message)
{
    auto& state = failureState();
    if (state.failed) return;
    // Set before the handler runs, so a handler that itself causes a failure returns at the check
    // above instead of recursing.
    state.failed = true;
    if (state.handler)
        state.handler(phase, message);
    else
        reportFailure(phase, message);
    // Asked for with a custom handler too. With no current runtime there is no frame pump to stop.
    if (auto* runtime = platform::runtime::Runtime::current()) runtime->quit();
}

void Application::reportFailure(const std::string& phase, const std::string& message)
{
    const std::string line = FATAL_PREFIX + phase + "): " + message;
    platform::base::traceLine(line);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // The log and stderr already have the line at this point, so forbidding boxes loses no
    // information.
    if (!platform::runtime::errorBoxesAllowed()) return;
    const IApplicationView* shown = view().get();  // none yet for a failure before the window opens
    const std::string text = "The game could not start.\n\n" + message + "\n\nThe log is in " +
                             platform::base::Paths::appStorageDirectory() + ".";
    platform::runtime::showErrorBox("Tavvix", text, shown ? shown->nativeStage() : nullptr);  // a failure leaves stderr
}

void Application::guarded(const std::string& phase, const std::function<void()>& step)
{
    // Lets callers line up several steps without checking between them: once one fails, the later
    // ones do nothing.
    if (startupFailed()) return;
    try {
        step();
    } catch (const std::exception& e) {
        failStartup(phase, e.what());
    } catch (...) {
        failStartup(phase, "unknown error");
    }
}

std::string Application::baseLocation(const std::string& location)
{
    static const std::string FILE_SCHEME = "file://";
    const std::string decoded =
        location.rfind(FILE_SCHEME, 0) == 0 ? percentDecoded(location.substr(FILE_SCHEME.size())) : location;
    const auto slash = decoded.rfind('/');
    return slash == std::string::npos ? std::string() : decoded.substr(0, slash + 1);
}

void Application::initialize(std::shared_ptr<IApplicationView> view, std::shared_ptr<IApplicationConfigurator> config)
{
    if (!view || !config) {
        ErrorLog::add("Application was initialized with empty params");
        failStartup(PHASE_WINDOW, "Application was initialized with empty params");
        return;
    }
    // A second call is only logged. It does not go through failStartup, which would quit an
    // application that may be running well.
    if (sharedView() || _configurator) {
        ErrorLog::add("Application was initialized again. Application can be initialized only once.");
        return;
    }
    // Stored before the GPU layer is started, because the completion handler takes the view from
    // this slot.
    sharedView() = view;
    _configurator = std::move(config);
    setting::AssetsHelper::setTextureFolder(view->scaleFactorPathName());

    const auto& loop = _configurator->getMainLoopParameters();
    TICKS_PER_SECOND = loop.ticksPerSecond();
    SKIP_TIME = loop.skipTime();
    MAX_FRAME_SKIP = loop.maxFrameSkip();
    USE_SIMPLE_GAME_LOOP = loop.useSimpleGameLoop();
    DT_FOR_SIMPLE_GAME_LOOP = loop.dtForSimpleGameLoopMode();

    // Registered before initializeGpuLayer, so a completion raised inside that call is not missed.
    view->addEventListener(Event::COMPLETE, this, &Application::handleGpuLayerInitializationComplete);
    guarded(PHASE_WINDOW, [&] { view->initializeGpuLayer(); });
}

void Application::handleGpuLayerInitializationComplete(Event&)
{
    const auto view = sharedView();
    view->removeEventListener(Event::COMPLETE, this, &Application::handleGpuLayerInitializationComplete);
    guarded(PHASE_MODULES, [&] {
        auto context = std::make_shared<ApplicationContext>();
        // Published before modules are added and initialized, so code they run can already reach
        // it through Application::context().
        sharedContext() = context;
        context->setRealizationProvider(_configurator->getRealizationProvider());
        for (const auto& module : _configurator->getApplicationModules()) context->addModule(module);

        auto params = _configurator->getModulesParameteres();
        analytic::Settings settings = analytic::Settings::Default();
        settings.setUsePersistentStorage(false);
        const std::string& url = setting::GameConstants::IS_SECURE ? setting::GameConstants::SECURE_TRELLAN_SERVER_URL
                                                                   : setting::GameConstants::TRELLAN_SERVER_URL;
        params->set(
            PARAM_TRELLAN_ANALYTIC,
            analytic::TAInfo(analytic::SessionInfo(common::Version::FULL, setting::GameConstants::APP_ID,
                                                   setting::GameConstants::HOST_ID, platform::crypto::Guid::create()),
                             url, analytic::ValidationOptions::Silent, settings, view->nativeStage(),
                             analytic::InputState::Touch()));
        // The resolver is optional. When there is one, it gets the stage before the modules
        // initialize.
        if (auto resolver = context->getRealization<IScreenResolutionResolver>())
            resolver->setStage(view->nativeStage());
        params->set(PARAM_STAGE, view->nativeStage());

        // As with the view, listening comes before initialize so that an immediate completion
        // still arrives.
        context->addEventListener(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, this,
                                  &Application::onContextInitialized);
        context->initialize(params);
    });
}

void Application::onContextInitialized(Event&)
{
    auto context = sharedContext();
    context->removeEventListener(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED, this,
                                 &Application::onContextInitialized);
    if (startupFailed()) return;
    // One failed module stops the start-up, but all of them are gathered first so that one message
    // names them. Two modules could read "Sound (no device), Store"; the reason appears only for a
    // BaseModule with a non-empty error text.
    const auto withErrors = context->getModulesInitializedWithErrors();
    if (!withErrors.empty()) {
        std::string names;
        for (const auto& module : withErrors) {
            if (!names.empty()) names += ", ";
            names += module->getModuleInfo()->getName();
            const auto* base = dynamic_cast<const modules::BaseModule*>(module.get());
            if (base && !base->initializationError().empty()) names += " (" + base->initializationError() + ")";
        }
        failStartup(PHASE_MODULES, "modules initialized with errors: " + names);
        return;
    }
    // The realization provider is initialized only now, when the context's modules are ready. If
    // this step throws, the preloader step after it is skipped.
    guarded(PHASE_MODULES, [&] {
        _configurator->getRealizationProvider()->init(*context);
        if (auto fm = context->getRealization<assets::fileManager::IFileManager>())
            fm->setRootPath(baseLocation(platform::base::Paths::dataDirectory()));
    });
    guarded(PHASE_PRELOAD, [&] { startPreloader(); });
}

void Application::startPreloader()
{
    const auto& view = sharedView();
    _preloaderManager = _configurator->getPreloadManager(sharedContext());
    _preloaderManager->addEventListener(Event::COMPLETE, this, &Application::onPreloaderComplete);
    _preloaderManager->addEventListener(Event::ERROR, this, &Application::onPreloaderError);
    auto* stage = view->nativeStage();
    auto progressView = _preloaderManager->getView();
    // The scale factor is cut to a whole number here, so 1.5 arrives as 1; the coefficient is
    // passed on unchanged.
    progressView->initialize(stage->stageWidth(), stage->stageHeight(), int(view->scaleFactor()),
                             view->scaleCoefficient());
    stage->addChild(progressView->displayObject());
    // Last on purpose: the listeners and the progress view are in place before any loading can
    // finish or fail.
    _preloaderManager->initialize();
}

// Detaches the listeners but keeps the manager, since createGame still needs its progress view. It
// does nothing if the preloader was never made or has already been released.
void Application::stopPreloader()
{
    if (!_preloaderManager) return;
    _preloaderManager->removeEventListener(Event::COMPLETE, this, &Application::onPreloaderComplete);
    _preloaderManager->removeEventListener(Event::ERROR, this, &Application::onPreloaderError);
}

void Application::onPreloaderError(Event& event)
{
    // The event may carry no PreloadError, hence the general text. With a reason "not found" and
    // two paths the message reads "not found: a.png b.png".
    const auto* error = event.data<preloader::IApplicationPreloadManager::PreloadError>();
    std::string message = error ? error->reason : "preloading failed";
    if (error && !error->paths.empty()) {
        message += ":";
        for (const auto& path : error->paths) message += " " + path;
    }
    stopPreloader();
    failStartup(PHASE_PRELOAD, message);
}

void Application::onPreloaderComplete(Event&)
{
    // This local reference keeps the manager alive while its own event is being handled, even
    // after createGame resets the member.
    auto manager = _preloaderManager;
    // The parameters and the failed actions are fetched before destroy is called on the manager.
    auto params = manager->afterPartyParams();
    const auto failed = manager->failedActions();
    stopPreloader();
    manager->destroy();
    if (startupFailed()) return;
    // Failed actions are reported together, joined as "login; config", and no game is created.
    if (!failed.empty()) {
        std::string message;
        for (const auto& action : failed) message += (message.empty() ? "" : "; ") + action;
        failStartup(PHASE_ACTION, message);
        return;
    }
    guarded(PHASE_GAME, [&] { createGame(params); });
    // Skipped when createGame failed, so startGame can count on _game being set.
    guarded(PHASE_GAME, [&] { startGame(); });
}

void Application::createGame(std::shared_ptr<modules::ModuleParameters> params)
{
    const auto& view = sharedView();
    Logger::log("--- Game instance creation started ---");
    // The progress view leaves the stage before it is destroyed, and before the last use of the
    // manager through the member.
    if (auto progressView = _preloaderManager->getView()) {
        view->nativeStage()->removeChild(progressView->displayObject());
        progressView->destroy();
    }
    _preloaderManager.reset();
    auto panels = sharedContext()->getRealization<panels::panelManager::IPanelManager>();
    // Thrown errors here are caught by guarded and become a failure of the game phase.
    if (!panels) throw std::runtime_error("no panel manager");
    panels->setDisplayContainer(*view->gpuRootView(), view->stageWidth(), view->stageHeight());
    // The preloader may hand over no parameters; the two entries set below are supplied either
    // way.
    if (!params) params = std::make_shared<modules::ModuleParameters>();
    params->set(GAME_PARAM_APPCONTEXT, sharedContext());
    params->set(GAME_PARAM_GPU_ROOT, view->gpuRootView());
    _game = _configurator->createGame(*params);
    if (!_game) throw std::runtime_error("the configurator made no game");
    Logger::log("--- Game instance creation finished ---");
}

void Application::startGame()
{
    Logger::log("--- Game is starting now ---");
    auto* runtime = platform::runtime::Runtime::current();
    if (!runtime) throw std::runtime_error("no frame pump");
    // Uses the runtime's clock and the class-wide values that initialize copied from the
    // configurator.
    _mainLoop = std::make_unique<ApplicationMainLoop>(
        runtime->clock(),
        ApplicationMainLoopParameters(TICKS_PER_SECOND, MAX_FRAME_SKIP, USE_SIMPLE_GAME_LOOP, DT_FOR_SIMPLE_GAME_LOOP));
    _mainLoop->start();
    // The stage is remembered separately so that the listener can be removed without asking the
    // view for it again.
    _frameStage = sharedView()->nativeStage();
    _frameStage->addEventListener(Event::ENTER_FRAME, this, &Application::onEnterFrame);
    _game->start();
    // Not reached if start throws, so the handler hears only of games that did start.
    if (_gameStarted) _gameStarted();
}

void Application::onEnterFrame(Event&)
{
    // After destroy the main loop object still exists but _game is null, so both are tested.
    if (!_mainLoop || !_game) return;
    if (!_firstFrameTraced) {
        // What the start-up benchmark waits for: this pass ends by presenting the game.
        _firstFrameTraced = true;
        platform::base::traceLine(FIRST_FRAME_TRACE);
    }
    // The loop calls back into this object as its target, through isGamePaused,
    // updateGameObjectsLogic and renderGameObjects.
    _mainLoop->onEnterFrame(*this);
}

bool Application::isGamePaused() const
{
    return _game && _game->isPaused();
}

// There is no null check here or in renderGameObjects: both rely on the one in onEnterFrame and
// must not be called without a game.
void Application::updateGameObjectsLogic(double dT)
{
    _game->updateLogic(dT);
}

void Application::renderGameObjects(double phase)
{
    _game->render(phase);
}

void Application::destroy()
{
    stopPreloader();
    if (auto context = sharedContext()) {
        // The context is destroyed while the shared slot still holds it, so code running during
        // its shutdown can still find it.
        context->destroy();
        sharedContext().reset();
    }
    // Detaching comes before the view is disposed of, because the stage was obtained from the
    // view. Nulling the pointer keeps the destructor from using it again.
    if (_frameStage) {
        _frameStage->removeEventListener(Event::ENTER_FRAME, this, &Application::onEnterFrame);
        _frameStage = nullptr;
    }
    if (auto view = sharedView()) {
        view->dispose();
        sharedView().reset();
    }
    // By now view() and context() return null, so a game's destroy cannot reach either through
    // them. _configurator stays set, so this same object refuses another initialize; a new
    // start-up needs a new Application.
    if (_game) {
        _game->destroy();
        _game.reset();
    }
}

}  // namespace core::app
