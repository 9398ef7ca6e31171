#pragma once

#include "core/app/Application.h"
#include "core/app/IApplicationConfigurator.h"
#include "core/app/IApplicationView.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <vector>

namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus
namespace platform::runtime {
class Stage;
class Timer;
}  // namespace platform::runtime

namespace core::app {

// The entry object: once attached to the native stage and the stage has a size, it builds the
// application, the view and the configurator and starts the application. It turns the stage's
// activate and deactivate into the game's resume and pause, then "event.app.activateApp" or
// "event.app.deactivateApp" on the bus; before a game exists they change nothing.
class ApplicationStarter : public platform::events::EventDispatcher {
public:
    using ActionList = std::vector<std::shared_ptr<preloader::IApplicationPreloaderAction>>;

    static constexpr double RESIZE_POLL_MS = 1;

    ApplicationStarter();
    ~ApplicationStarter() override;

    // What the runtime does with the entry object: puts it on the native stage.
    void attachTo(platform::runtime::Stage& stage);
    // The window is closing: a running game is paused first, as when the app leaves the front.
    void close();

    Application* application() const { return _application.get(); }
    bool waitsForStageSize() const { return _resizeTimer != nullptr; }
    const ActionList& getPreloaderActions() const { return _preloaderActions; }

protected:
    virtual void initialize();
    virtual std::unique_ptr<Application> createApplication();
    virtual std::shared_ptr<IApplicationConfigurator> createApplicationConfigurator() { return nullptr; }
    virtual std::shared_ptr<IApplicationView> createApplicationView(int, int) { return nullptr; }
    virtual int getViewWidth() const { return 640; }
    virtual int getViewHeight() const { return 480; }

    ActionList _preloaderActions;

private:
    void onAddedToStage(platform::events::Event& event);
    void onResizeTimer(platform::events::Event& event);
    void onActivate(platform::events::Event& event);
    void onDeactivate(platform::events::Event& event);
    void onGameStarted();
    void tellGame(bool active);
    void stopResizeTimer();

    platform::runtime::Stage* _stage = nullptr;
    std::unique_ptr<Application> _application;
    std::shared_ptr<eventbus::IVelEventBus> _eventBus;
    std::unique_ptr<platform::runtime::Timer> _resizeTimer;
};

}  // namespace core::app
