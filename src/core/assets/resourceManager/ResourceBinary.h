#pragma once

#include "core/assets/resourceManager/Resource.h"

#include <cstdint>
#include <vector>

namespace core::assets::resourceManager {

// A binary file as a resource; its content is valid after "complete".
class ResourceBinary : public Resource {
public:
    using Resource::Resource;
    const std::vector<uint8_t>& content() const;
};

}  // namespace core::assets::resourceManager
