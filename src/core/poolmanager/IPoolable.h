#pragma once

#include <memory>
#include <optional>
#include <string>

namespace core::poolmanager {

// An object that lives in a pool. Pools hold it by shared pointer, so one handed out can be
// given back from a plain reference.
class IPoolable : public std::enable_shared_from_this<IPoolable> {
public:
    virtual ~IPoolable() = default;

    // The info part of the id of the pool it belongs to.
    virtual std::optional<std::string> getObjectInfo() const = 0;
    virtual void onReturnToPool() = 0;
    virtual void onGetFromPool() = 0;
};

}  // namespace core::poolmanager
