#pragma once

#include "core/assets/resourceManager/IResource.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <memory>
#include <string>

namespace platform::skeletal {
class Skeleton;
}  // namespace platform::skeletal
namespace platform::textures {
class TextureAtlas;
}  // namespace platform::textures

namespace core::animation::skeletal {

// Skeletal-animation libraries (skeleton JSON, atlas configuration, atlas image) loaded as one
// resource, and animated skeletons built from them, advanced on every frame of the stage.
class ISkeletalAnimationManager {
public:
    using ResourcePtr = std::shared_ptr<assets::resourceManager::IResource>;
    using AtlasPtr = std::shared_ptr<platform::textures::TextureAtlas>;
    using SkeletonPtr = std::shared_ptr<platform::skeletal::Skeleton>;

    virtual ~ISkeletalAnimationManager() = default;

    virtual void initialize() = 0;
    virtual void destroy() = 0;

    virtual ResourcePtr createLibraryFromUrls(const std::string& libraryId, const std::string& pathTextureAtlas,
                                              const std::string& pathTextureConfig, const std::string& pathConfig) = 0;
    // Lets go of the library and returns its use of the atlas to the texture manager.
    virtual void removeLibrary(const std::string& libraryId) = 0;
    // configAtlas is the parsed atlas configuration; it is not used. Throws
    // platform::skeletal::SkeletalDataError when configAnimation is no skeleton.
    virtual void createAnimation(const std::string& libraryId, AtlasPtr atlas, const std::string& textureName,
                                 const std::any& configAtlas, const nlohmann::json& configAnimation) = 0;
    // The skeleton of that name from the library, already on the clock; null when unknown.
    virtual SkeletonPtr getMovie(const std::string& libraryId, const std::string& movieId) = 0;
};

}  // namespace core::animation::skeletal
