/*
 * Loads one skeletal library by running two waits, one for the pair of configuration files and one
 * for the texture atlas, and joining them when the second one ends. Each completion handler stores
 * its half and then checks for the other, so startCreateAnimation runs from whichever handler
 * comes last. There the texts are parsed and handed to the animation manager under the library id.
 * Errors go through fail, which drops both waits and the loaded files, and _finished keeps the
 * load to a single outcome.
 */
#include "core/animation/skeletal/loader/LoaderSkeletalAnimation.h"

#include "core/animation/skeletal/ISkeletalAnimationManager.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "platform/storage/BoundedJson.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace core::animation::skeletal::loader {

namespace {
// Together the two halves bring the progress to 0.4 + 0.3 = 0.7; this loader adds nothing for
// creating the library itself.
constexpr double FILES_SHARE = 0.4;
constexpr double ATLAS_SHARE = 0.3;
}  // namespace

LoaderSkeletalAnimation::LoaderSkeletalAnimation(std::shared_ptr<assets::fileManager::IFileManager> files,
                                                 std::string resourceId, std::string libraryId,
                                                 std::string pathTextureAtlas, std::string pathTextureConfig,
                                                 std::string pathConfig,
                                                 std::weak_ptr<assets::textureManager::ITextureManager> textures,
                                                 std::weak_ptr<ISkeletalAnimationManager> manager)
    : Loader(std::move(files), std::move(resourceId), std::move(libraryId)),
      _pathTextureAtlas(std::move(pathTextureAtlas)),
      _pathTextureConfig(std::move(pathTextureConfig)),
      _pathConfig(std::move(pathConfig)),
      _textureManager(std::move(textures)),
      _manager(std::move(manager))
{}

// Clears what an earlier run left behind, so a repeated start cannot join a new file list with an
// old atlas.
void LoaderSkeletalAnimation::startLoading()
{
    _finished = false;
    _filesLoaded = false;
    _progress = 0;
    _atlas.reset();
    _fileList.reset();
    using assets::fileManager::FileList;
    using assets::resourceManager::IResource;
    _files.start(
        _fileManager->createFilesFromFileInfoList(
            {_fileManager->createFileInfo(_pathConfig), _fileManager->createFileInfo(_pathTextureConfig)}, false),
        [this](std::shared_ptr<FileList> list) { onFilesComplete(std::move(list)); },
        [this](std::shared_ptr<FileList> list, const std::string& text) {
            list->unload();
            fail(text);
        });
    // The error callback can run inside start. fail has then set _finished, and requesting the
    // atlas would begin work for a load that is already over.
    if (_finished) return;
    const auto textures = texturesOrFail();
    if (!textures) return;
    // A plain texture under the atlas path would leave the library waiting for ever.
    if (textures->isTexture(_pathTextureAtlas))
        return fail("Error: a texture, not an atlas, is registered under " + _pathTextureAtlas);
    _atlasResource.start(
        textures->createTextureAtlasFromUrl(_pathTextureAtlas, _pathTextureConfig),
        [this](std::shared_ptr<IResource> resource) {
            // Lets go of the callback's own reference first, so it does not keep the resource
            // alive while the handler runs. The atlas is looked up by path instead.
            resource.reset();
            onAtlasComplete();
        },
        [this](std::shared_ptr<IResource> resource, const std::string& text) {
            resource.reset();
            fail(text);
        });
}

void LoaderSkeletalAnimation::onFilesComplete(std::shared_ptr<assets::fileManager::FileList> list)
{
    _fileList = std::move(list);
    _filesLoaded = true;
    _progress += FILES_SHARE;
    // A null _atlas means the other half is still on its way, and onAtlasComplete will then make
    // this call.
    if (_atlas) startCreateAnimation();
}

void LoaderSkeletalAnimation::onAtlasComplete()
{
    const auto textures = texturesOrFail();
    if (!textures) return;
    // The finished request does not prove that an atlas exists under this path, so a null result
    // ends the load as an error.
    _atlas = textures->getTextureAtlas(_pathTextureAtlas);
    if (!_atlas) return fail("Error: no atlas was made from " + _pathTextureAtlas);
    _progress += ATLAS_SHARE;
    if (_filesLoaded) startCreateAnimation();
}

// Runs with both halves present: _fileList and _atlas are set. The locked manager stays alive
// until this method returns.
void LoaderSkeletalAnimation::startCreateAnimation()
{
    const auto manager = _manager.lock();
    if (!manager) return fail("Error: the skeletal animation manager is gone. Library: " + _path);
    const auto atlasConfig = _fileList->getLoadedFile(_pathTextureConfig);
    const auto skeleton = _fileList->getLoadedFile(_pathConfig);
    const auto* atlasText = atlasConfig ? atlasConfig->contentAs<std::string>() : nullptr;
    const auto* skeletonText = skeleton ? skeleton->contentAs<std::string>() : nullptr;
    if (!atlasText || !skeletonText)
        return fail("Error: the library's configuration files hold no text. Library: " + _path);
    try {
        std::any parsedAtlas;
        // The extension of the path picks the parser, not the content: "hero.xml" goes to pugixml,
        // "hero.json" or any other extension to the JSON parser.
        if (assets::fileManager::FileInfo(_pathTextureConfig).extension() == "xml") {
            // std::any needs a copyable value and an xml_document cannot be copied, so the
            // document travels inside a shared_ptr.
            auto document = std::make_shared<pugi::xml_document>();
            if (!document->load_string(atlasText->c_str()))
                return fail("Error: the atlas configuration is not XML: " + _pathTextureConfig);
            parsedAtlas = std::move(document);
        } else {
            parsedAtlas = platform::storage::BoundedJson::parse(*atlasText);
        }
        // The skeleton text is parsed while the arguments are evaluated, so malformed JSON throws
        // before createAnimation is entered.
        manager->createAnimation(_path, _atlas, _pathTextureAtlas, parsedAtlas,
                                 platform::storage::BoundedJson::parse(*skeletonText));
    } catch (const std::exception& error) {
        return fail("Error: the library cannot be read: " + std::string(error.what()) + ". Library: " + _path);
    }
    // The text pointers above refer to content held by these files, so unloading has to wait until
    // parsing is done.
    _fileList->unload();
    _fileList.reset();
    // Set before the completion is announced, so a fail call made from then on cleans up but
    // reports no error.
    _finished = true;
    loadComplete();
}

std::shared_ptr<assets::textureManager::ITextureManager> LoaderSkeletalAnimation::texturesOrFail()
{
    auto textures = _textureManager.lock();
    if (!textures) fail("Error: the texture manager is gone. Library: " + _path);
    return textures;
}

// Cleanup comes before the _finished check, so a late call still releases waits and files. Only
// the first outcome reaches loadError.
void LoaderSkeletalAnimation::fail(const std::string& text)
{
    _atlasResource.release();
    // Covers files that are still loading; a list that has already arrived is in _fileList and is
    // unloaded just below.
    if (const auto loading = _files.release()) loading->unload();
    if (_fileList) {
        _fileList->unload();
        _fileList.reset();
    }
    if (_finished) return;
    _finished = true;
    loadError(text);
}

}  // namespace core::animation::skeletal::loader
