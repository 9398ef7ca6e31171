/*
 * Loads the texture atlases for the view's scale as one batch, then registers the bitmap fonts of
 * the same folder. execute() starts the load and returns; the outcome arrives through events.
 * onAtlasError() notes why a single atlas failed, and onComplete() or onError() ends the action by
 * reporting success or failure. Each of these two first stops listening and drops the managers and
 * atlases held since execute().
 */
#include "app/LoadTextureAction.h"

#include "core/IApplicationContext.h"
#include "core/app/Application.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/logger/Logger.h"
#include "core/ui/components/textfield/VelBitmapFont.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "platform/net/UrlLoaderEvents.h"
#include "setting/AssetsHelper.h"

#include <algorithm>

namespace app {

using core::common::logger::Logger;
using core::ui::components::textfield::VelBitmapFont;
using core::ui::components::textfield::VelTextField;
using platform::events::Event;

namespace {
// From this scale factor on the second atlas is loaded as well: 1.5 loads gameAtlas0 alone, 2
// loads gameAtlas0 and gameAtlas1.
constexpr double SECOND_ATLAS_SCALE = 2;
}  // namespace

LoadTextureAction::LoadTextureAction() : BaseApplicationPreloaderAction(ID, WEIGHT) {}

LoadTextureAction::~LoadTextureAction()
{
    // The listeners hold this object's address, and the resources may outlive it.
    stopListening();
}

std::string LoadTextureAction::resolutionFolder(const std::string& scaleFactorPathName)
{
    // A path name of "2" gives the folder "2x/" under the atlas root.
    return setting::AssetsHelper::TEXTURE_ATLASES_ROOT + scaleFactorPathName + "x/";
}

void LoadTextureAction::execute(std::shared_ptr<core::IApplicationContext> context)
{
    _tm = context->getRealization<core::assets::textureManager::ITextureManager>();
    auto rm = context->getRealization<core::assets::resourceManager::IResourceManager>();
    _fm = context->getRealization<core::assets::fileManager::IFileManager>();
    const auto& view = core::app::Application::view();
    if (!_tm || !rm || !_fm || !view) {
        handleExecutionFailed("no texture, resource or file manager, or no view");
        return;
    }
    _folder = resolutionFolder(view->scaleFactorPathName());
    _batchLoader = std::make_shared<core::assets::resourceManager::BatchResourceLoader>(*rm);
    // The listeners are in place before load() is called, so an event sent during that call is not
    // missed.
    _batchLoader->addEventListener(Event::COMPLETE, this, &LoadTextureAction::onComplete);
    _batchLoader->addEventListener(Event::ERROR, this, &LoadTextureAction::onError);
    std::vector<std::string> atlases = {"gameAtlas0"};
    if (view->scaleFactor() >= SECOND_ATLAS_SCALE) atlases.push_back("gameAtlas1");
    for (const auto& atlas : atlases) {
        const std::string image = _folder + atlas + ".png";
        auto resource = _tm->createTextureAtlasFromUrl(image, _folder + atlas + ".xml");
        resource->addEventListener(Event::ERROR, this, &LoadTextureAction::onAtlasError);
        _batchLoader->add(resource);
        // The move empties resource, so it comes after the listener and the batch have been given
        // it.
        _atlases.push_back({std::move(resource), image, {}});
    }
    _batchLoader->load();
}

void LoadTextureAction::stopListening()
{
    for (const auto& atlas : _atlases)
        atlas.resource->removeEventListener(Event::ERROR, this, &LoadTextureAction::onAtlasError);
    // There is no loader when execute() was never called or failed at its first check. Callers run
    // this method before release(), which clears the atlases whose listeners are removed above.
    if (!_batchLoader) return;
    _batchLoader->removeEventListener(Event::COMPLETE, this, &LoadTextureAction::onComplete);
    _batchLoader->removeEventListener(Event::ERROR, this, &LoadTextureAction::onError);
}

void LoadTextureAction::onComplete(Event&)
{
    Logger::log("LoadTextureAction : textures were loaded succesfully");
    stopListening();
    // Fonts need the texture and file managers, so they are registered before release() drops
    // both. The outcome is reported last, from a local string.
    const std::string fontFailure = registerFonts();
    release();
    if (!fontFailure.empty()) {
        Logger::log(fontFailure);
        handleExecutionFailed(fontFailure);
        return;
    }
    handleExecutionCompleted();
}

void LoadTextureAction::onError(Event&)
{
    Logger::log("LoadTextureAction : error during textures loading");
    stopListening();
    const auto& errors = _batchLoader->getErrorLoadedResources();
    std::string failed;
    for (const auto& atlas : _atlases) {
        // An atlas is skipped only when the batch lists failures and this one is not among them;
        // an empty list puts the blame on all of them. If gameAtlas1 alone is listed, the message
        // names just that one; two reports are joined by "; ".
        if (std::find(errors.begin(), errors.end(), atlas.resource) == errors.end() && !errors.empty()) continue;
        const std::string report =
            atlas.failure.empty() ? "cannot load the atlas " + atlas.image : "cannot load an atlas: " + atlas.failure;
        failed += (failed.empty() ? "" : "; ") + report;
    }
    release();
    handleExecutionFailed(failed);
}

void LoadTextureAction::onAtlasError(Event& event)
{
    // The sender identifies the atlas. The text is kept until onError() builds its message, which
    // falls back to the image path when no text was noted.
    for (auto& atlas : _atlases)
        if (atlas.resource.get() == event.currentTarget()) atlas.failure = platform::net::ErrorData::textOf(event);
}

void LoadTextureAction::release()
{
    _atlases.clear();
    _tm.reset();
    _fm.reset();
}

// A failed file stays registered with no content, so "there" means loaded with text.
std::string LoadTextureAction::registerFonts()
{
    // Stops at the first font that fails and returns its message; fonts registered before it stay
    // registered. An empty result means success.
    for (const auto& name : setting::AssetsHelper::FONTS) {
        const std::string path = _folder + "fonts/" + name + ".xml";
        auto file = _fm->getFile(path);
        const std::string* xml = file && file->isLoaded() ? file->contentAs<std::string>() : nullptr;
        if (!xml) return "There is no file for font :" + path;
        if (xml->empty()) return "The file " + path + " is empty, not a font description";
        try {
            // The font constructor throws on a description it cannot use, and the handler turns
            // that into a returned message, so onComplete() can still release and report the
            // failure.
            VelTextField::registerBitmapFont(std::make_shared<VelBitmapFont>(_tm.get(), FONT_GLYPH_PREFIX, *xml));
        } catch (const std::exception& e) {
            return "The file " + path + " is not a font description: " + e.what();
        }
    }
    return {};
}

}  // namespace app
