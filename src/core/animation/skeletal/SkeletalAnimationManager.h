/*
 * Declares the manager that keeps skeletal libraries by id and hands out skeletons from them
 * through getMovie. A library is requested with createLibraryFromUrls and gets its data later:
 * LoaderSkeletalAnimation calls createAnimation once the configuration texts and the atlas have
 * both arrived.
 */
#pragma once

#include "core/animation/skeletal/ISkeletalAnimationManager.h"
#include "platform/skeletal/SkeletalClock.h"
#include "platform/skeletal/SkeletalFactory.h"

#include <map>
#include <memory>
#include <optional>

namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager
namespace core::assets::resourceManager {
class IResourceManager;
}  // namespace core::assets::resourceManager
namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace platform::events {
class Event;
}  // namespace platform::events
namespace platform::runtime {
class Stage;
}  // namespace platform::runtime

namespace core::animation::skeletal {

// The loader side holds this manager as a weak_ptr, so instances have to be owned by a shared_ptr.
// Inside the constructor weak_from_this is still empty, so work that needs it has to wait until
// construction is over.
class SkeletalAnimationManager : public ISkeletalAnimationManager,
                                 public std::enable_shared_from_this<SkeletalAnimationManager> {
public:
    // The stage is kept as a plain pointer and the clock as a reference, so neither is owned here
    // and both have to outlive the manager.
    SkeletalAnimationManager(platform::runtime::Stage* stage, std::shared_ptr<assets::fileManager::IFileManager> files,
                             std::shared_ptr<assets::resourceManager::IResourceManager> resources,
                             std::shared_ptr<assets::textureManager::ITextureManager> textures,
                             platform::skeletal::SkeletalClock& clock = platform::skeletal::SkeletalClock::shared());
    ~SkeletalAnimationManager() override;

    void initialize() override;
    void destroy() override;
    ResourcePtr createLibraryFromUrls(const std::string& libraryId, const std::string& pathTextureAtlas,
                                      const std::string& pathTextureConfig, const std::string& pathConfig) override;
    void removeLibrary(const std::string& libraryId) override;
    // configAtlas is type-erased: the loader passes a shared_ptr to a pugi::xml_document for an
    // "xml" extension and parsed JSON otherwise. textureName receives the atlas image path.
    void createAnimation(const std::string& libraryId, AtlasPtr atlas, const std::string& textureName,
                         const std::any& configAtlas, const nlohmann::json& configAnimation) override;
    SkeletonPtr getMovie(const std::string& libraryId, const std::string& movieId) override;

private:
    void enterFrameHandler(platform::events::Event& event);

    platform::runtime::Stage* _stage;
    std::shared_ptr<assets::fileManager::IFileManager> _fileManager;
    std::shared_ptr<assets::resourceManager::IResourceManager> _resourceManager;
    std::shared_ptr<assets::textureManager::ITextureManager> _textureManager;
    platform::skeletal::SkeletalClock& _clock;
    std::optional<platform::skeletal::SkeletalFactory> _factory;
    std::map<std::string, std::string> _dictionaryNameTexture;
    bool _listening = false;
};

}  // namespace core::animation::skeletal
