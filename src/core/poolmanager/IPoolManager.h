#pragma once

#include "core/poolmanager/IObjectFactory.h"
#include "core/poolmanager/IPoolable.h"
#include "platform/base/QualifiedName.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core::poolmanager {

// Pools of reusable objects, each keyed by a type name and an optional info text: the id is the
// type name, then "_" and the info when there is one. Objects come out last in, first out.
class IPoolManager {
public:
    using Info = std::optional<std::string>;

    virtual ~IPoolManager() = default;

    // Replaces a pool of the same id, dropping what it held. The pool owns the factory.
    virtual void registerObjectPool(const std::string& objectType, const Info& objectInfo,
                                    std::shared_ptr<IObjectFactory> factory, int initialCapacity = 0,
                                    int incrementValue = 1) = 0;
    virtual void registerObjectPoolMulti(const std::vector<std::string>& objectTypes,
                                         const std::vector<Info>& objectInfos, std::shared_ptr<IObjectFactory> factory,
                                         int initialCapacity = 0, int incrementValue = 1) = 0;
    virtual bool isObjectPoolRegistered(const std::string& objectType, const Info& objectInfo) const = 0;
    // The qualified name of the object's own type.
    virtual std::string getObjectTypeForObject(const IPoolable& object) const = 0;
    virtual std::shared_ptr<IPoolable> getObject(const std::string& objectType,
                                                 const Info& objectInfo = std::nullopt) = 0;
    // Back into the pool named by the object's type and its getObjectInfo().
    virtual void returnObject(const std::shared_ptr<IPoolable>& object) = 0;

    template <typename T>
    void registerObjectPool(const Info& objectInfo, std::shared_ptr<IObjectFactory> factory, int initialCapacity = 0,
                            int incrementValue = 1)
    {
        registerObjectPool(platform::base::qualifiedName<T>(), objectInfo, std::move(factory), initialCapacity,
                           incrementValue);
    }
    template <typename T>
    bool isObjectPoolRegistered(const Info& objectInfo) const
    {
        return isObjectPoolRegistered(platform::base::qualifiedName<T>(), objectInfo);
    }
    template <typename T>
    std::shared_ptr<T> getObject(const Info& objectInfo = std::nullopt)
    {
        return std::dynamic_pointer_cast<T>(getObject(platform::base::qualifiedName<T>(), objectInfo));
    }
};

}  // namespace core::poolmanager
