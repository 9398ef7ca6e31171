#pragma once

#include "core/analytic/Settings.h"
#include "trellan/analytics/sdk/api/ITrackingFactory.h"
#include "trellan/analytics/sdk/impl/TrackingManager.h"
#include "trellan/analytics/sdk/impl/components/IComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace trellan::analytics::sdk {

// One assembled client: environment, queues, sender, dispatcher, tracking manager, components.
class TrackingSubsystem {
public:
    using ComponentPtr = std::shared_ptr<impl::components::IComponent>;

    // Throws AnalyticsException when this subsystem is already assembled.
    void initialize(api::ITrackingFactory& factory, std::optional<core::analytic::Settings> settings = std::nullopt,
                    std::vector<ComponentPtr> components = {});

    // Throw AnalyticsException while the assembly has not finished.
    const std::shared_ptr<impl::TrackingManager>& trackingManager() const;
    const std::shared_ptr<core::analytic::IEnvironment>& environment() const;

private:
    std::shared_ptr<impl::queue::IPersistentQueue>
    makeQueue(std::shared_ptr<impl::queue::IPersistentQueue> store) const;

    std::shared_ptr<impl::TrackingManager> _trackingManager;
    std::optional<core::analytic::Settings> _settings;
    std::shared_ptr<core::analytic::IEnvironment> _environment;
    std::vector<ComponentPtr> _components;
};

}  // namespace trellan::analytics::sdk
