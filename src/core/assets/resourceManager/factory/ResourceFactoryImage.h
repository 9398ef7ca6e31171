/*
 * Supplies the resource factory that pairs a loader with the image resource type, keeping no state
 * between calls.
 */
#pragma once

#include "core/assets/resourceManager/ResourceImage.h"
#include "core/assets/resourceManager/factory/IResourceFactory.h"

namespace core::assets::resourceManager::factory {

// Wraps a loader in a ResourceImage.
class ResourceFactoryImage : public IResourceFactory {
public:
    static inline const std::string ID = "ResourceFactoryImage";

    std::shared_ptr<IResource> create(std::shared_ptr<loader::ILoader> loader) override
    {
        // Moving hands this call's share of the loader to the new resource.
        return std::make_shared<ResourceImage>(std::move(loader));
    }
};

}  // namespace core::assets::resourceManager::factory
