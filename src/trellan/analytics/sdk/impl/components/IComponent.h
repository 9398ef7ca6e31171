#pragma once

#include <memory>

namespace trellan::analytics::sdk::impl {
class TrackingManager;
}  // namespace trellan::analytics::sdk::impl

namespace trellan::analytics::sdk::impl::components {

// Background work of the client that runs beside the tracking manager.
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void initialize(std::shared_ptr<TrackingManager> trackingManager) = 0;
};

}  // namespace trellan::analytics::sdk::impl::components
