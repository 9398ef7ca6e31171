/*
 * Supplies the resource factory that pairs a loader with the text resource type, keeping no state
 * between calls.
 */
#pragma once

#include "core/assets/resourceManager/ResourceString.h"
#include "core/assets/resourceManager/factory/IResourceFactory.h"

namespace core::assets::resourceManager::factory {

// Wraps a loader in a ResourceString.
class ResourceFactoryString : public IResourceFactory {
public:
    static inline const std::string ID = "ResourceFactoryString";

    std::shared_ptr<IResource> create(std::shared_ptr<loader::ILoader> loader) override
    {
        // The caller gets the base interface; content() needs the ResourceString type.
        return std::make_shared<ResourceString>(std::move(loader));
    }
};

}  // namespace core::assets::resourceManager::factory
