#pragma once

#include <any>
#include <memory>

namespace core {

// A service as the context hands it out: a std::shared_ptr<I> in a std::any, stored under the
// qualified name of I. Empty means null.
template <typename I>
std::any makeRealization(const std::shared_ptr<I>& service)
{
    return service ? std::any(service) : std::any();
}

// The service as I, or null when there is none or it was stored as another type.
template <typename I>
std::shared_ptr<I> realizationAs(const std::any& realization)
{
    auto* service = std::any_cast<std::shared_ptr<I>>(&realization);
    return service ? *service : nullptr;
}

}  // namespace core
