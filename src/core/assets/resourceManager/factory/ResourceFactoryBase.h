/*
 * Supplies the resource factory for loaders whose content needs no typed accessor of its own.
 */
#pragma once

#include "core/assets/resourceManager/Resource.h"
#include "core/assets/resourceManager/factory/IResourceFactory.h"

namespace core::assets::resourceManager::factory {

// Wraps a loader in a plain Resource.
class ResourceFactoryBase : public IResourceFactory {
public:
    static inline const std::string ID = "ResourceFactoryBase";

    std::shared_ptr<IResource> create(std::shared_ptr<loader::ILoader> loader) override
    {
        // The pointer is moved on, so the factory keeps no share in the loader and can be reused.
        return std::make_shared<Resource>(std::move(loader));
    }
};

}  // namespace core::assets::resourceManager::factory
