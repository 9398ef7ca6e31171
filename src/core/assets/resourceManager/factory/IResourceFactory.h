#pragma once

#include "core/assets/resourceManager/IResource.h"
#include "core/assets/resourceManager/loader/ILoader.h"

#include <memory>

namespace core::assets::resourceManager::factory {

// Wraps a loader in the resource that serves it.
class IResourceFactory {
public:
    virtual ~IResourceFactory() = default;
    virtual std::shared_ptr<IResource> create(std::shared_ptr<loader::ILoader> loader) = 0;
};

}  // namespace core::assets::resourceManager::factory
