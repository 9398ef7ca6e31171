#pragma once

#include "core/assets/resourceManager/IResource.h"
#include "platform/events/EventDispatcher.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace core::assets::resourceManager {

// Resources of the manager watched as one: "complete" when all have finished, "error" at the
// first failure. It starts none of them: they start through the manager's queue.
class ILoaderResourceList : public platform::events::EventDispatcher {
public:
    virtual void addStringFile(const std::string& path) = 0;
    virtual void addImageFile(const std::string& path) = 0;
    virtual void addBinaryFile(const std::string& path) = 0;
    virtual void addResource(const std::string& id, const std::string& path, std::vector<std::any> args = {}) = 0;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual std::shared_ptr<IResource> getResource(const std::string& path) const = 0;
};

}  // namespace core::assets::resourceManager
