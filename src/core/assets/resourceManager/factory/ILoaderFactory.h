#pragma once

#include "core/assets/resourceManager/loader/ILoader.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace core::assets::resourceManager::factory {

// Makes the loader of one resource kind. args are the extra arguments of createResource, in
// their order; a factory reads them by position.
class ILoaderFactory {
public:
    virtual ~ILoaderFactory() = default;
    virtual std::shared_ptr<loader::ILoader> create(const std::string& resourceId, const std::string& path,
                                                    const std::vector<std::any>& args) = 0;
};

}  // namespace core::assets::resourceManager::factory
