/*
 * Keeps a module's dependency list free of duplicates, in the order of first mention.
 */
#include "core/modules/BaseModuleInfo.h"

#include <algorithm>

namespace core::modules {

void BaseModuleInfo::addDependency(const std::string& moduleName)
{
    if (std::find(_dependences.begin(), _dependences.end(), moduleName) == _dependences.end())
        _dependences.push_back(moduleName);
}

}  // namespace core::modules
