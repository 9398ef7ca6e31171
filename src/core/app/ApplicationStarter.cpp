/*
 * Brings the application up from a native stage and passes window activation on to the game.
 * attachTo() raises the added-to-stage event, whose handler either initializes at once or polls
 * with a timer until the stage has a size. From then on tellGame() is the one path by which
 * activation, closing and a late game start reach the game and the event bus.
 */
#include "core/app/ApplicationStarter.h"

#include "core/IApplicationContext.h"
#include "core/app/ApplicationEvent.h"
#include "core/app/preloader/SoundManagerInitializationAction.h"
#include "core/eventbus/IVelEventBus.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/Timer.h"

namespace core::app {

using platform::events::Event;

ApplicationStarter::ApplicationStarter()
{
    _preloaderActions.push_back(std::make_shared<preloader::SoundManagerInitializationAction>());
    addEventListener(Event::ADDED_TO_STAGE, this, &ApplicationStarter::onAddedToStage);
}

ApplicationStarter::~ApplicationStarter()
{
    // The stage and the timer hold listeners bound to this object, so they are taken off before it
    // goes.
    stopResizeTimer();
    if (_stage) {
        _stage->removeEventListener(Event::ACTIVATE, this, &ApplicationStarter::onActivate);
        _stage->removeEventListener(Event::DEACTIVATE, this, &ApplicationStarter::onDeactivate);
    }
}

void ApplicationStarter::attachTo(platform::runtime::Stage& stage)
{
    // Stored before the dispatch, because onAddedToStage uses it.
    _stage = &stage;
    dispatchEventWith(Event::ADDED_TO_STAGE);
}

void ApplicationStarter::onAddedToStage(Event&)
{
    // Heard once only: a second attach would otherwise build a second application.
    removeEventListener(Event::ADDED_TO_STAGE, this, &ApplicationStarter::onAddedToStage);
    _stage->addEventListener(Event::ACTIVATE, this, &ApplicationStarter::onActivate);
    _stage->addEventListener(Event::DEACTIVATE, this, &ApplicationStarter::onDeactivate);
    // One zero side is enough to wait, since the view lays itself out from the stage size.
    if (_stage->stageWidth() == 0 || _stage->stageHeight() == 0) {
        _resizeTimer = std::make_unique<platform::runtime::Timer>(RESIZE_POLL_MS);
        _resizeTimer->addEventListener(platform::runtime::Timer::TIMER, this, &ApplicationStarter::onResizeTimer);
        _resizeTimer->start();
        return;
    }
    initialize();
}

void ApplicationStarter::onResizeTimer(Event&)
{
    if (_stage->stageWidth() == 0 || _stage->stageHeight() == 0) return;
    stopResizeTimer();
    initialize();
}

void ApplicationStarter::stopResizeTimer()
{
    if (!_resizeTimer) return;
    _resizeTimer->stop();
    _resizeTimer->removeEventListener(platform::runtime::Timer::TIMER, this, &ApplicationStarter::onResizeTimer);
    _resizeTimer.reset();
}

std::unique_ptr<Application> ApplicationStarter::createApplication()
{
    return std::make_unique<Application>();
}

void ApplicationStarter::initialize()
{
    _application = createApplication();
    // Set before the application is initialized, so a game start reported from inside that call is
    // not missed.
    _application->setGameStartedHandler([this] { onGameStarted(); });
    auto view = createApplicationView(getViewWidth(), getViewHeight());
    // The base class creates no view, so a null one is passed on as it is.
    if (view) view->initialize(*_stage);
    auto configurator = createApplicationConfigurator();
    _application->initialize(std::move(view), std::move(configurator));
}

// Activation changes that came while the game was being made were not heard: a window that is
// in the background by now pauses the new game at once.
void ApplicationStarter::onGameStarted()
{
    if (_stage && !_stage->active()) tellGame(false);
}

void ApplicationStarter::close()
{
    // An inactive stage has already had its game paused by onDeactivate or onGameStarted, so it is
    // not told twice.
    if (_stage && _stage->active()) tellGame(false);
}

void ApplicationStarter::onActivate(Event&)
{
    tellGame(true);
}

void ApplicationStarter::onDeactivate(Event&)
{
    tellGame(false);
}

void ApplicationStarter::tellGame(bool active)
{
    if (!_application || !_application->game()) return;
    // The game changes state first; listeners on the bus then see it already paused or resumed.
    if (active)
        _application->game()->resume();
    else
        _application->game()->pause();
    // Looked up on first use and kept; while no bus is found, each later call tries again.
    if (!_eventBus && Application::context())
        _eventBus = Application::context()->getRealization<eventbus::IVelEventBus>();
    if (!_eventBus) return;
    ApplicationEvent event(active ? ApplicationEvent::ACTIVATE_APP : ApplicationEvent::DEACTIVATE_APP);
    _eventBus->dispatchEvent(event);
}

}  // namespace core::app
