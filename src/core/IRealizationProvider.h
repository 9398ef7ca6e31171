#pragma once

#include "core/Realization.h"
#include "platform/base/QualifiedName.h"

#include <any>
#include <memory>
#include <string>

namespace core {

class IApplicationContext;

// Where the context looks for what no started module publishes (the configurator).
class IRealizationProvider {
public:
    virtual ~IRealizationProvider() = default;

    // Called once, when every module has started.
    virtual void init(IApplicationContext& context) = 0;
    virtual std::any getRealizationByName(const std::string& name) const = 0;
    virtual void addRealizationForType(const std::string& qualifiedTypeName, std::any object) = 0;
    // Removes every entry.
    virtual void clear() = 0;

    template <typename I>
    std::shared_ptr<I> getRealization() const
    {
        return realizationAs<I>(getRealizationByName(platform::base::qualifiedName<I>()));
    }
    template <typename I>
    void addRealization(const std::shared_ptr<I>& object)
    {
        addRealizationForType(platform::base::qualifiedName<I>(), makeRealization(object));
    }
};

}  // namespace core
