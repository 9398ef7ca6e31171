#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace core::assets::resourceManager {

// Anything that loads and then reports once: "complete" after success, "error" (with
// platform::net::ErrorData) after failure, "unload" when unloaded.
class IResource : public platform::events::EventDispatcher {
public:
    static inline const std::string UNLOAD = "unload";

    virtual const std::string& path() const = 0;
    virtual std::string resourceId() const = 0;
    virtual bool isLoaded() const = 0;
    virtual double progress() const = 0;
    virtual void load() = 0;
    virtual void unload() = 0;

    // True once its load has ended in failure; such a resource will not succeed any more.
    virtual bool hasFailed() const = 0;
};

}  // namespace core::assets::resourceManager
