/*
 * Describes a module to the registrator and carries its changing state.
 */
#pragma once

#include "core/modules/ModuleState.h"

#include <string>
#include <vector>

namespace core::modules {

class IModuleInfo {
public:
    virtual ~IModuleInfo() = default;

    virtual const std::string& getName() const = 0;
    virtual const std::string& getVersion() const = 0;
    // Not const, because the registrator writes state changes through this reference.
    virtual ModuleState& getModuleState() = 0;
    virtual const std::vector<std::string>& getDependencies() const = 0;
};

}  // namespace core::modules
