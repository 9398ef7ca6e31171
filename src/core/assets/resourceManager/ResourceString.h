#pragma once

#include "core/assets/resourceManager/Resource.h"

#include <string>

namespace core::assets::resourceManager {

// A text file as a resource; its content is valid after "complete".
class ResourceString : public Resource {
public:
    using Resource::Resource;
    const std::string& content() const;
};

}  // namespace core::assets::resourceManager
