/*
 * Declares the map-backed pool manager, whose getting and returning share one private lookup.
 * Registration has to come before either of them, because that lookup throws for an id it does not
 * find.
 */
#pragma once

#include "core/poolmanager/IPoolManager.h"
#include "core/poolmanager/Pool.h"
#include "utils/SimpleMap.h"

namespace core::poolmanager {

// The using declarations keep the base's template overloads callable on this class; overrides of
// the same name would otherwise hide them.
class DefaultPoolManagerImplementation : public IPoolManager {
public:
    using IPoolManager::getObject;
    using IPoolManager::isObjectPoolRegistered;
    using IPoolManager::registerObjectPool;

    void registerObjectPool(const std::string& objectType, const Info& objectInfo,
                            std::shared_ptr<IObjectFactory> factory, int initialCapacity = 0,
                            int incrementValue = 1) override;
    void registerObjectPoolMulti(const std::vector<std::string>& objectTypes, const std::vector<Info>& objectInfos,
                                 std::shared_ptr<IObjectFactory> factory, int initialCapacity = 0,
                                 int incrementValue = 1) override;
    bool isObjectPoolRegistered(const std::string& objectType, const Info& objectInfo) const override;
    std::string getObjectTypeForObject(const IPoolable& object) const override;
    std::shared_ptr<IPoolable> getObject(const std::string& objectType, const Info& objectInfo = std::nullopt) override;
    void returnObject(const std::shared_ptr<IPoolable>& object) override;

    // Empties every pool; the registrations stay.
    void clear();

private:
    Pool& poolFor(const std::string& objectType, const Info& objectInfo);

    // Keyed by Pool::idOf. The map owns the pools, so a reference from poolFor is good only until
    // that id is registered again.
    utils::SimpleMap<std::unique_ptr<Pool>> _pools;
};

}  // namespace core::poolmanager
