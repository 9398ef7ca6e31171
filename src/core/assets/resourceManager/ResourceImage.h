#pragma once

#include "core/assets/resourceManager/Resource.h"

#include <cstddef>  // before BitmapData.h, which uses size_t

#include "platform/textures/BitmapData.h"

#include <memory>

namespace core::assets::resourceManager {

// An image file as a resource; its decoded bitmap is there after "complete".
class ResourceImage : public Resource {
public:
    using Resource::Resource;
    std::shared_ptr<const platform::textures::BitmapData> content() const;
};

}  // namespace core::assets::resourceManager
