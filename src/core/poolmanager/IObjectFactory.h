#pragma once

#include "core/poolmanager/IPoolable.h"

#include <memory>
#include <optional>
#include <string>

namespace core::poolmanager {

// Makes the objects of the pools it was registered for.
class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;

    virtual std::shared_ptr<IPoolable> createObject(const std::string& objectType,
                                                    const std::optional<std::string>& info) = 0;
};

}  // namespace core::poolmanager
