#pragma once

#include "core/poolmanager/IObjectFactory.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace core::poolmanager {

// One pool: empty when made, grown by the increment when asked while empty.
class Pool {
public:
    Pool(std::string objectType, std::optional<std::string> objectInfo, std::shared_ptr<IObjectFactory> factory,
         int initialCapacity, int incrementValue);

    std::shared_ptr<IPoolable> get();
    // Throws DuplicateItemInPoolError when the object is in the pool already.
    void put(const std::shared_ptr<IPoolable>& object);
    void clear();

    static std::string idOf(const std::string& objectType, const std::optional<std::string>& objectInfo);

    std::string id() const { return idOf(_objectType, _objectInfo); }
    size_t size() const { return _pool.size(); }
    // Kept as registered; no pool is filled in advance.
    int initialCapacity() const { return _initialCapacity; }

private:
    void push(std::shared_ptr<IPoolable> object);

    std::string _objectType;
    std::optional<std::string> _objectInfo;
    std::shared_ptr<IObjectFactory> _objectFactory;
    int _initialCapacity;
    int _incrementValue;
    std::vector<std::shared_ptr<IPoolable>> _pool;
    std::unordered_set<const IPoolable*> _duplicationChecker;
};

}  // namespace core::poolmanager
