/*
 * Guards access to the single client that all static calls share. Starting requires that no
 * subsystem exists, and reading requires that one does, with AnalyticsException thrown otherwise.
 */
#include "trellan/analytics/sdk/EventsBase.h"

#include "core/analytic/AnalyticsException.h"

namespace trellan::analytics::sdk {

void EventsBase::assertNotInitialized()
{
    if (_subsystem) throw core::analytic::AnalyticsException(ALREADY_INITIALIZED);
}

void EventsBase::assertInitialized()
{
    // Passing this test means only that an assembly was begun. If it failed early, the subsystem's
    // own accessors throw instead.
    if (!_subsystem) throw core::analytic::AnalyticsException(NOT_INITIALIZED);
}

void EventsBase::initialize(api::ITrackingFactory& factory, std::optional<core::analytic::Settings> settings,
                            std::vector<TrackingSubsystem::ComponentPtr> components)
{
    // Repeats the check in Events::initialize for callers that start here directly; without it a
    // running client would be replaced.
    assertNotInitialized();
    // Stored before its assembly runs: a failed assembly still counts as the one.
    _subsystem = std::make_unique<TrackingSubsystem>();
    _subsystem->initialize(factory, std::move(settings), std::move(components));
}

const std::shared_ptr<core::analytic::IEnvironment>& EventsBase::environment()
{
    assertInitialized();
    return _subsystem->environment();
}

const std::shared_ptr<impl::TrackingManager>& EventsBase::trackBase()
{
    assertInitialized();
    return _subsystem->trackingManager();
}

}  // namespace trellan::analytics::sdk
