#pragma once

#include "platform/events/EventDispatcher.h"

#include <string>

namespace core::assets::resourceManager::loader {

// The worker inside a resource: does its work only when load() is called and ends each load
// with exactly one "completeLoad" or "errorLoad" (which may come inside load()).
class ILoader : public platform::events::EventDispatcher {
public:
    virtual const std::string& resourceId() const = 0;
    virtual const std::string& path() const = 0;
    virtual double progress() const = 0;
    virtual void load() = 0;
    virtual void destroy() = 0;
};

}  // namespace core::assets::resourceManager::loader
