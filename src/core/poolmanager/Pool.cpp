/*
 * Hands out pooled objects from the back of a vector and asks the factory for more only when the
 * vector is empty. A set of raw pointers mirrors the vector, so that a second return of the same
 * object is found without a scan; both must change together.
 */
#include "core/poolmanager/Pool.h"

#include "core/poolmanager/exceptions/DuplicateItemInPoolError.h"

#include <stdexcept>

namespace core::poolmanager {

Pool::Pool(std::string objectType, std::optional<std::string> objectInfo, std::shared_ptr<IObjectFactory> factory,
           int initialCapacity, int incrementValue)
    : _objectType(std::move(objectType)),
      _objectInfo(std::move(objectInfo)),
      _objectFactory(std::move(factory)),
      _initialCapacity(initialCapacity),
      _incrementValue(incrementValue)
{
    // An empty pool that grows by nothing would have nothing to hand out.
    if (_incrementValue < 1) throw std::invalid_argument("Pool with id=" + id() + " needs an increment of at least 1");
    if (!_objectFactory) throw std::invalid_argument("Pool with id=" + id() + " needs an object factory");
}

std::string Pool::idOf(const std::string& objectType, const std::optional<std::string>& objectInfo)
{
    // Type "Foo" with info "red" gives "Foo_red", and without info just "Foo".
    return objectInfo ? objectType + "_" + *objectInfo : objectType;
}

std::shared_ptr<IPoolable> Pool::get()
{
    // With an increment of 3, an empty pool makes three objects, hands out the last and keeps two.
    if (_pool.empty())
        for (int i = 0; i < _incrementValue; ++i) {
            auto made = _objectFactory->createObject(_objectType, _objectInfo);
            if (!made) throw std::logic_error("The factory of pool id=" + id() + " made no object");
            push(std::move(made));
        }
    auto object = std::move(_pool.back());
    _pool.pop_back();
    // Without this the object's next return would be taken for a duplicate.
    _duplicationChecker.erase(object.get());
    object->onGetFromPool();
    return object;
}

void Pool::put(const std::shared_ptr<IPoolable>& object)
{
    object->onReturnToPool();
    if (_duplicationChecker.count(object.get())) throw exceptions::DuplicateItemInPoolError();
    push(object);
}

void Pool::push(std::shared_ptr<IPoolable> object)
{
    _duplicationChecker.insert(object.get());
    _pool.push_back(std::move(object));
}

void Pool::clear()
{
    _pool.clear();
    _duplicationChecker.clear();
}

}  // namespace core::poolmanager
