#pragma once

#include "core/assets/resourceManager/factory/ILoaderFactory.h"

namespace core::assets::resourceManager::factory {

// A loader factory that can also make loaders whose requests carry no version suffix.
class IUnversionedLoaderFactory {
public:
    virtual ~IUnversionedLoaderFactory() = default;
    virtual std::shared_ptr<loader::ILoader> createUnversioned(const std::string& resourceId, const std::string& path,
                                                               const std::vector<std::any>& args) = 0;
};

}  // namespace core::assets::resourceManager::factory
