#pragma once

#include "core/IApplicationContext.h"
#include "core/modules/IModuleInfo.h"
#include "core/modules/ModuleParameters.h"
#include "platform/events/EventDispatcher.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace core::modules {

// A framework service. It reports its start with "event.modules.moduleInitialized", inside
// initialize or later; only then does the context publish its realizations.
class IModule : public platform::events::EventDispatcher {
public:
    virtual void initialize(IApplicationContext& context, std::shared_ptr<ModuleParameters> params) = 0;

    virtual std::shared_ptr<IModuleInfo> getModuleInfo() const = 0;
    // Qualified names of the interfaces it serves.
    virtual const std::vector<std::string>& getInterfaces() const = 0;
    // The service for one of its interface names (see core::makeRealization), else empty.
    virtual std::any getRealization(const std::string& interfaceName) const = 0;

    virtual void destroy() = 0;
};

}  // namespace core::modules
