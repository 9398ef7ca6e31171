/*
 * Loads skeletal libraries through the resource manager and builds skeletons from them. initialize
 * registers the loader factory, which gets a weak reference to this manager; createAnimation
 * stores a library's parsed data and atlas under its id, and getMovie builds from them. Each frame
 * of the stage advances the clock that the built skeletons were added to. removeLibrary undoes
 * createAnimation.
 */
#include "core/animation/skeletal/SkeletalAnimationManager.h"

#include "core/animation/skeletal/loader/LoaderFactorySkeletalAnimation.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "platform/runtime/Stage.h"

namespace core::animation::skeletal {

using platform::events::Event;
using platform::skeletal::SkeletonData;

// The stage may be null, but a given stage and the clock must outlive the manager, which holds
// them without owning them.
SkeletalAnimationManager::SkeletalAnimationManager(platform::runtime::Stage* stage,
                                                   std::shared_ptr<assets::fileManager::IFileManager> files,
                                                   std::shared_ptr<assets::resourceManager::IResourceManager> resources,
                                                   std::shared_ptr<assets::textureManager::ITextureManager> textures,
                                                   platform::skeletal::SkeletalClock& clock)
    : _stage(stage),
      _fileManager(std::move(files)),
      _resourceManager(std::move(resources)),
      _textureManager(std::move(textures)),
      _clock(clock)
{}

SkeletalAnimationManager::~SkeletalAnimationManager()
{
    // Takes the listener off the stage, which would otherwise keep a pointer to a dead object. A
    // second call after destroy does nothing.
    destroy();
}

void SkeletalAnimationManager::initialize()
{
    _dictionaryNameTexture.clear();
    // Replaces any earlier factory, so initializing again starts with no libraries.
    _factory.emplace();
    _resourceManager->registeredFactory(
        loader::LoaderFactorySkeletalAnimation::ID,
        std::make_shared<loader::LoaderFactorySkeletalAnimation>(_fileManager, _textureManager, weak_from_this()));
    // The flag keeps a repeated initialize from adding the listener twice.
    if (_stage && !_listening) {
        _stage->addEventListener(Event::ENTER_FRAME, this, &SkeletalAnimationManager::enterFrameHandler);
        _listening = true;
    }
}

// Ends only the frame updates; libraries stay registered, and getMovie can still build from them.
void SkeletalAnimationManager::destroy()
{
    if (_stage && _listening)
        _stage->removeEventListener(Event::ENTER_FRAME, this, &SkeletalAnimationManager::enterFrameHandler);
    _listening = false;
}

SkeletalAnimationManager::ResourcePtr
SkeletalAnimationManager::createLibraryFromUrls(const std::string& libraryId, const std::string& pathTextureAtlas,
                                                const std::string& pathTextureConfig, const std::string& pathConfig)
{
    // The order of the paths is atlas image, atlas configuration, skeleton JSON.
    return _resourceManager->createResource(loader::LoaderFactorySkeletalAnimation::ID, libraryId,
                                            {pathTextureAtlas, pathTextureConfig, pathConfig});
}

void SkeletalAnimationManager::removeLibrary(const std::string& libraryId)
{
    if (_factory) {
        _factory->removeSkeletonData(libraryId);
        _factory->removeTextureAtlas(libraryId);
    }
    // The texture manager knows the atlas by texture name, not library id, hence the lookup.
    // Erasing the entry afterwards means a second removal of the same library does not return the
    // atlas use again.
    const auto texture = _dictionaryNameTexture.find(libraryId);
    if (texture == _dictionaryNameTexture.end()) return;
    _textureManager->removeTextureAtlas(texture->second);
    _dictionaryNameTexture.erase(texture);
}

void SkeletalAnimationManager::createAnimation(const std::string& libraryId, AtlasPtr atlas,
                                               const std::string& textureName, const std::any&,
                                               const nlohmann::json& configAnimation)
{
    // Parsed first, so a configuration that throws leaves the name table and the factory
    // unchanged.
    auto data = SkeletonData::parse(configAnimation);
    _dictionaryNameTexture[libraryId] = textureName;
    // initialize must have run by now, as the factory is used without a check.
    _factory->addSkeletonData(std::move(data), libraryId);
    _factory->addTextureAtlas(std::move(atlas), libraryId);
}

SkeletalAnimationManager::SkeletonPtr SkeletalAnimationManager::getMovie(const std::string& libraryId,
                                                                         const std::string& movieId)
{
    // The library id is passed twice because createAnimation stores both the skeleton data and the
    // atlas under it.
    auto skeleton = _factory ? _factory->buildSkeleton(movieId, libraryId, libraryId) : nullptr;
    _clock.add(skeleton);
    return skeleton;
}

// Runs for each ENTER_FRAME between initialize and destroy; without a stage this manager never
// advances the clock.
void SkeletalAnimationManager::enterFrameHandler(Event&)
{
    _clock.advanceTime(-1);
}

}  // namespace core::animation::skeletal
