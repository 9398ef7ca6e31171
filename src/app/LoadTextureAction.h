#pragma once

#include "core/app/preloader/BaseApplicationPreloaderAction.h"

#include <memory>
#include <string>
#include <vector>

namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager
namespace core::assets::resourceManager {
class BatchResourceLoader;
class IResource;
}  // namespace core::assets::resourceManager
namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace platform::events {
class Event;
}  // namespace platform::events

namespace app {

// Loads the game's atlases (the second only at the high resolution) and then registers the ten
// bitmap fonts, whose glyphs are regions of those atlases. Fails when an atlas does not load or
// a font description is missing or unusable.
class LoadTextureAction : public core::app::preloader::BaseApplicationPreloaderAction {
public:
    static inline const std::string ID = "LoadTextureAction";
    static constexpr double WEIGHT = 0.25;
    static inline const std::string FONT_GLYPH_PREFIX = "font/";

    LoadTextureAction();
    ~LoadTextureAction() override;

    void execute(std::shared_ptr<core::IApplicationContext> context) override;

    // "assetsPlatformSpecific/textures/<folder>x/".
    static std::string resolutionFolder(const std::string& scaleFactorPathName);

private:
    void onComplete(platform::events::Event& event);
    void onError(platform::events::Event& event);
    // Keeps what the atlas's loader said went wrong, for the action's own report.
    void onAtlasError(platform::events::Event& event);
    void stopListening();
    // The services are let go once the action has ended: the context owns the actions' owner.
    void release();
    // What is wrong with the first font that could not be registered, empty when all were.
    std::string registerFonts();

    struct Atlas {
        std::shared_ptr<core::assets::resourceManager::IResource> resource;
        std::string image;
        std::string failure;  // the loader's report, once it failed
    };

    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    std::shared_ptr<core::assets::fileManager::IFileManager> _fm;
    std::shared_ptr<core::assets::resourceManager::BatchResourceLoader> _batchLoader;
    std::vector<Atlas> _atlases;
    std::string _folder;
};

}  // namespace app
