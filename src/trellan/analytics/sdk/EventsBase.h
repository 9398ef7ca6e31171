#pragma once

#include "trellan/analytics/sdk/TrackingSubsystem.h"

#include <memory>

namespace trellan::analytics::sdk {

// The process's one analytics client, assembled once and never taken apart.
class EventsBase {
public:
    static inline const std::string NOT_INITIALIZED = "Analytics is not initialized. Call Events.initialize at first.";
    static inline const std::string ALREADY_INITIALIZED = "Analytics is already initialized.";

    static void initialize(api::ITrackingFactory& factory,
                           std::optional<core::analytic::Settings> settings = std::nullopt,
                           std::vector<TrackingSubsystem::ComponentPtr> components = {});

    static const std::shared_ptr<core::analytic::IEnvironment>& environment();
    static const std::shared_ptr<impl::TrackingManager>& trackBase();

    // For tests: forgets the client, so that another can be assembled.
    static void forget() { _subsystem.reset(); }

protected:
    static void assertNotInitialized();
    static void assertInitialized();

private:
    static inline std::unique_ptr<TrackingSubsystem> _subsystem;
};

}  // namespace trellan::analytics::sdk
