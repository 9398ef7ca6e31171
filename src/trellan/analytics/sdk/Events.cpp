/*
 * Gathers what the client needs on a device and starts it through EventsBase. The settings are
 * fixed first, since they decide the debug flag of the default factory and the timings of the
 * components. The factory then supplies the environment for the watcher here and the remaining
 * pieces during the assembly in TrackingSubsystem.
 */
#include "trellan/analytics/sdk/Events.h"

#include "platform/runtime/Scheduler.h"
#include "trellan/analytics/sdk/impl/DeviceTrackingFactory.h"
#include "trellan/analytics/sdk/impl/background/AnalyticsTimer.h"
#include "trellan/analytics/sdk/impl/components/EnvironmentWatcher.h"
#include "trellan/analytics/sdk/impl/components/EventsFlushWorker.h"
#include "trellan/analytics/sdk/impl/components/IdleDetectionWorker.h"

namespace trellan::analytics::sdk {

using namespace impl;

void Events::initialize(const core::analytic::SessionInfo& sessionInfo, platform::runtime::Stage* stage,
                        std::optional<core::analytic::InputState> inputState, std::optional<std::string> eventServer,
                        std::shared_ptr<core::analytic::IEnvironment> environment,
                        std::optional<core::analytic::Settings> settings,
                        std::shared_ptr<api::ITrackingFactory> factory)
{
    // Checked before anything is made, so a refused second call leaves the stored _factory as it
    // was.
    assertNotInitialized();
    const auto chosen = settings ? *settings : core::analytic::Settings::Default();
    // True only for RaiseErrors; both Silent and an unset option give false.
    const bool isDebug = chosen.validationOptions() == core::analytic::ValidationOptions::RaiseErrors;
    // A factory passed in replaces all of this, and then the server, environment, session info,
    // stage and input state arguments are not used.
    if (!factory)
        factory = std::make_shared<DeviceTrackingFactory>(std::move(eventServer), std::move(environment), sessionInfo,
                                                          stage, std::move(inputState), isDebug);
    // EventsBase gets only a reference, so this static pointer keeps the factory alive after the
    // call.
    _factory = factory;

    // The order here is the order of initialisation. createEnvironment is called here and again by
    // TrackingSubsystem, so a custom factory must allow two calls. Each timed component gets its
    // own timer.
    std::vector<TrackingSubsystem::ComponentPtr> components = {
        std::make_shared<components::IdleDetectionWorker>(chosen.idleTimeout(),
                                                          std::make_shared<background::AnalyticsTimer>(),
                                                          platform::runtime::Scheduler::current().clock()),
        std::make_shared<components::EventsFlushWorker>(chosen),
        std::make_shared<components::EnvironmentWatcher>(factory->createEnvironment(),
                                                         std::make_shared<background::AnalyticsTimer>(),
                                                         core::analytic::TimeSpan(chosen.environmentCheckTimeout())),
    };
    EventsBase::initialize(*factory, chosen, std::move(components));
}

}  // namespace trellan::analytics::sdk
