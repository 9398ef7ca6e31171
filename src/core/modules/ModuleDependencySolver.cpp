/*
 * Sorts modules by repeatedly taking out those that wait for nothing and striking them from the
 * sets of the others. solve uses up the table that addModuleDependency fills, so after a success a
 * second call has nothing left to order.
 */
#include "core/modules/ModuleDependencySolver.h"

#include "core/modules/exceptions/CyclicModuleDependencyError.h"

namespace core::modules {

void ModuleDependencySolver::addModuleDependency(const std::string& dependentModuleName,
                                                 const std::vector<std::string>& baseModulesNames)
{
    // A module without dependencies needs an entry too, or it would be missing from the order. A
    // repeated call adds to the existing set.
    if (!_dependencies.get(dependentModuleName)) _dependencies.put(dependentModuleName, {});
    auto& bases = *_dependencies.get(dependentModuleName);
    for (const auto& base : baseModulesNames) bases.put(base, base);
}

std::vector<std::string> ModuleDependencySolver::solve()
{
    std::vector<std::string> order;
    for (;;) {
        // Collect the whole pass before removing, so a module freed by this pass waits for the next.
        std::vector<std::string> leaves;
        for (int i = 0; i < _dependencies.getKeysCount(); ++i) {
            const auto& name = _dependencies.getKeyAt(i);
            if (_dependencies.get(name)->getKeysCount() == 0) leaves.push_back(name);
        }
        // Reached both when all modules are placed and when only blocked ones remain; the count
        // after the loop tells which. If C needs B, B needs A and D needs nothing, added as C, B,
        // A, D, the passes give A and D, then B, then C.
        if (leaves.empty()) break;
        for (const auto& leaf : leaves) _dependencies.remove(leaf);
        for (int i = 0; i < _dependencies.getKeysCount(); ++i) {
            auto& bases = *_dependencies.get(_dependencies.getKeyAt(i));
            for (const auto& leaf : leaves) bases.remove(leaf);
        }
        order.insert(order.end(), leaves.begin(), leaves.end());
    }
    if (_dependencies.getKeysCount() > 0) {
        std::string names;
        for (int i = 0; i < _dependencies.getKeysCount(); ++i) names += (i ? "," : "") + _dependencies.getKeyAt(i);
        throw exceptions::CyclicModuleDependencyError("Problem in following modules: " + names);
    }
    return order;
}

}  // namespace core::modules
