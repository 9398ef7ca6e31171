/*
 * Keeps one Pool per id in a map and sends each request to the pool it concerns. Registering
 * stores a new Pool under the id built from type and info; getObject and returnObject both reach
 * theirs through poolFor, which throws when the id is unknown. On return the id is rebuilt from
 * the object itself, so its runtime type name and getObjectInfo() must match what its pool was
 * registered with.
 */
#include "core/poolmanager/DefaultPoolManagerImplementation.h"

#include "core/poolmanager/exceptions/PoolNotRegistredError.h"
#include "platform/base/TypeName.h"

namespace core::poolmanager {

void DefaultPoolManagerImplementation::registerObjectPool(const std::string& objectType, const Info& objectInfo,
                                                          std::shared_ptr<IObjectFactory> factory, int initialCapacity,
                                                          int incrementValue)
{
    _pools.put(Pool::idOf(objectType, objectInfo),
               std::make_unique<Pool>(objectType, objectInfo, std::move(factory), initialCapacity, incrementValue));
}

void DefaultPoolManagerImplementation::registerObjectPoolMulti(const std::vector<std::string>& objectTypes,
                                                               const std::vector<Info>& objectInfos,
                                                               std::shared_ptr<IObjectFactory> factory,
                                                               int initialCapacity, int incrementValue)
{
    // Pairs every type with every info, so 2 types and 3 infos register 6 pools that share one
    // factory; an empty list on either side registers none.
    for (const auto& type : objectTypes)
        for (const auto& info : objectInfos) registerObjectPool(type, info, factory, initialCapacity, incrementValue);
}

bool DefaultPoolManagerImplementation::isObjectPoolRegistered(const std::string& objectType,
                                                              const Info& objectInfo) const
{
    return _pools.get(Pool::idOf(objectType, objectInfo)) != nullptr;
}

std::string DefaultPoolManagerImplementation::getObjectTypeForObject(const IPoolable& object) const
{
    // For a polymorphic reference typeid gives the most derived type, so a subclass object belongs
    // to the subclass's pool, not to its base's.
    return platform::base::qualifiedNameOf(typeid(object));
}

Pool& DefaultPoolManagerImplementation::poolFor(const std::string& objectType, const Info& objectInfo)
{
    auto id = Pool::idOf(objectType, objectInfo);
    auto* pool = _pools.get(id);
    if (!pool) throw exceptions::PoolNotRegistredError(id);
    return **pool;
}

std::shared_ptr<IPoolable> DefaultPoolManagerImplementation::getObject(const std::string& objectType,
                                                                       const Info& objectInfo)
{
    return poolFor(objectType, objectInfo).get();
}

void DefaultPoolManagerImplementation::returnObject(const std::shared_ptr<IPoolable>& object)
{
    // The object must not be null, as it is dereferenced to work out the id.
    poolFor(getObjectTypeForObject(*object), object->getObjectInfo()).put(object);
}

void DefaultPoolManagerImplementation::clear()
{
    for (int i = 0; i < _pools.getKeysCount(); ++i) (*_pools.get(_pools.getKeyAt(i)))->clear();
}

}  // namespace core::poolmanager
