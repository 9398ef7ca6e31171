#pragma once

#include "utils/SimpleMap.h"

#include <string>
#include <vector>

namespace core::modules {

// Orders module names so that each comes after the ones it depends on.
class ModuleDependencySolver {
public:
    // Repeated names count once.
    void addModuleDependency(const std::string& dependentModuleName, const std::vector<std::string>& baseModulesNames);

    // Passes of leaves, each pass in the order the names were first given. Throws
    // CyclicModuleDependencyError naming every module left in or behind a cycle.
    std::vector<std::string> solve();

private:
    // name -> the set of names it waits for (key and value both the name)
    utils::SimpleMap<utils::SimpleMap<std::string>> _dependencies;
};

}  // namespace core::modules
