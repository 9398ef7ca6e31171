#pragma once

#include "core/modules/IModuleInfo.h"

#include <string>
#include <vector>

namespace core::modules {

// A module's name (its registry key), version and the names of the modules it needs.
// Derived infos set _version and call addDependency in their constructor.
class BaseModuleInfo : public IModuleInfo {
public:
    explicit BaseModuleInfo(std::string name, std::string version = "")
        : _name(std::move(name)), _version(std::move(version))
    {}

    const std::string& getName() const override { return _name; }
    const std::string& getVersion() const override { return _version; }
    ModuleState& getModuleState() override { return _state; }
    const std::vector<std::string>& getDependencies() const override { return _dependences; }

protected:
    // Appends the name unless it is listed already.
    void addDependency(const std::string& moduleName);

    std::string _name;
    std::vector<std::string> _dependences;
    ModuleState _state;
    std::string _version;
};

}  // namespace core::modules
