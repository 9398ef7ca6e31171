/*
 * Supplies the resource factory that pairs a loader with the binary resource type, keeping no
 * state between calls.
 */
#pragma once

#include "core/assets/resourceManager/ResourceBinary.h"
#include "core/assets/resourceManager/factory/IResourceFactory.h"

namespace core::assets::resourceManager::factory {

// Wraps a loader in a ResourceBinary.
class ResourceFactoryBinary : public IResourceFactory {
public:
    static inline const std::string ID = "ResourceFactoryBinary";

    std::shared_ptr<IResource> create(std::shared_ptr<loader::ILoader> loader) override
    {
        // Moving hands this call's share of the loader to the new resource.
        return std::make_shared<ResourceBinary>(std::move(loader));
    }
};

}  // namespace core::assets::resourceManager::factory
