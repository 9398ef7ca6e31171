#include "core/sounds/soundManager/SoundManager.h"

#include "core/IApplicationContext.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/logger/ErrorLog.h"
#include "core/sounds/soundManager/PlayBehavior.h"
#include "core/sounds/soundManager/PlaybacksBehavior.h"
#include "core/sounds/soundManager/SoundClip.h"
#include "core/sounds/soundManager/SoundClipEvent.h"
#include "core/sounds/soundManager/SoundClipParams.h"
#include "core/sounds/soundManager/SoundDefines.h"
#include "core/sounds/soundManager/SoundManagerEvent.h"
#include "platform/animation/Juggler.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundFactory.h"
#include "platform/base/Error.h"
#include "platform/base/Trace.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace core::sounds::soundManager {

using assets::fileManager::IFile;
using assets::resourceManager::BatchResourceLoader;
using common::logger::ErrorLog;
using platform::base::trace;
using platform::base::traceLine;
using platform::events::Event;

namespace {

const std::string NOT_INITIALIZED = "SoundManager isn't initialized. Please call initialize method.";

void notFound(const std::string& action, const std::string& name)
{
    trace("Sound", "Cannot", action, "sound", name + ".", "Sound not found.");
}

bool isWav(const std::string& path)
{
    size_t point = path.rfind('.');
    if (point == std::string::npos) return false;
    std::string extension = path.substr(point + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "wav";
}

// preload "0", any text equal to zero and the empty text: on demand; absent: pack 0.
std::optional<int> preloadPack(const pugi::xml_node& sound)
{
    pugi::xml_attribute preload = sound.attribute("preload");
    if (!preload) return 0;
    const char* text = preload.value();
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (*text == '\0' || (end != text && *end == '\0' && value == 0)) return std::nullopt;
    if (end == text || *end != '\0' || !std::isfinite(value)) return 0;  // no number: as absent
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

SoundManager::SoundManager(IApplicationContext* context, platform::animation::Juggler* juggler,
                           utils::RandomSource random, std::shared_ptr<platform::audio::SoundFactory> factory)
    : _context(context),
      _juggler(juggler ? *juggler : platform::animation::Juggler::main()),
      _random(random ? std::move(random) : utils::Utils::systemRandom()),
      _factory(std::move(factory))
{}

SoundManager::~SoundManager()
{
    for (auto& [name, clip] : _soundList) clip->destroy();
    stopListeningToLoads();
}

// ---------------------------------------------------------------- registry

bool SoundManager::registerClip(SoundPtr sound, const std::string& name, std::shared_ptr<SoundClipParams> params,
                                double length)
{
    if (_soundList.count(name)) {
        trace("Sound", "Cannot", "add", "sound", name + ".", "Sound already exists.");
        return false;
    }
    ++_numSounds;
    auto variant = utils::Utils::getMultiSoundName(name);
    if (variant) {
        auto family = _multiSoundsParams.find(variant->first);
        if (family != _multiSoundsParams.end()) params = family->second;
    }
    auto clip = std::make_shared<SoundClip>(std::move(sound), std::move(params), this, &_juggler, _random);
    clip->setLength(length);
    _soundList[name] = clip;
    if (variant) {
        addToMultiSoundsDictionary(variant->first, variant->second, clip);
        createMultiSoundsQueue(variant->first);
    }
    return true;
}

void SoundManager::addSoundWithoutParams(SoundPtr sound, const std::string& name, double length)
{
    auto found = _soundParams.find(name);
    auto params = found != _soundParams.end() ? found->second : std::make_shared<SoundClipParams>(name);
    if (!registerClip(std::move(sound), name, params, length)) return;
    if (_waitForLoad.erase(name)) playSound(name);
}

void SoundManager::addSound(SoundPtr sound, std::shared_ptr<SoundClipParams> params)
{
    if (params) registerClip(std::move(sound), params->name(), params, 0);
}

void SoundManager::addToMultiSoundsDictionary(const std::string& family, const std::string& key, ClipPtr clip)
{
    _multiSoundsList[family].put(key, std::move(clip));
}

void SoundManager::createMultiSoundsQueue(const std::string& family)
{
    const auto& variants = _multiSoundsList[family];
    std::vector<std::string> keys;
    for (int i = 0; i < variants.getKeysCount(); ++i) keys.push_back(variants.getKeyAt(i));
    auto params = _multiSoundsParams.find(family);
    std::string behavior = params != _multiSoundsParams.end() ? params->second->playBehavior() : PlayBehavior::RANDOM;
    _multiSoundsListQueue.insert_or_assign(family, Queue(family, std::move(keys), behavior, _random));
}

bool SoundManager::isFamily(const std::string& name) const
{
    return _multiSoundsList.count(name) && _multiSoundsListQueue.count(name);
}

std::string SoundManager::checkIfMultiSound(const std::string& name)
{
    if (!isFamily(name)) return name;
    return _multiSoundsListQueue.at(name).next();
}

SoundManager::ClipPtr SoundManager::getSoundWarn(const std::string& name, const std::string& action) const
{
    auto found = _soundList.find(name);
    if (found == _soundList.end()) {
        notFound(action, name);
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<ISoundClip> SoundManager::getSound(const std::string& name)
{
    auto found = _soundList.find(checkIfMultiSound(name));
    return found != _soundList.end() ? found->second : nullptr;
}

void SoundManager::removeSound(const std::string& name)
{
    ClipPtr clip = getSoundWarn(name, "remove");
    if (!clip) return;
    _soundList.erase(name);
    forgetVariant(name, clip);
    clip->destroy();
    --_numSounds;
}

// A removed variant must not be chosen again: its family plays the ones left.
void SoundManager::forgetVariant(const std::string& name, const ClipPtr& clip)
{
    auto variant = utils::Utils::getMultiSoundName(name);
    if (!variant) return;
    auto family = _multiSoundsList.find(variant->first);
    if (family == _multiSoundsList.end()) return;
    const ClipPtr* held = family->second.get(variant->second);
    if (!held || *held != clip) return;
    family->second.remove(variant->second);
    if (family->second.getKeysCount() == 0) {
        _multiSoundsList.erase(family);
        _multiSoundsListQueue.erase(variant->first);
    } else {
        createMultiSoundsQueue(variant->first);
    }
}

int SoundManager::getNumSounds(int type) const
{
    if (type == SoundDefines::TYPE_ALL) return _numSounds;
    return static_cast<int>(std::count_if(_soundList.begin(), _soundList.end(),
                                          [type](const auto& entry) { return entry.second->type() == type; }));
}

// ---------------------------------------------------------------- playing

std::shared_ptr<ISoundClipChannel> SoundManager::playSound(const std::string& name, double pan, double volume,
                                                           int numLoops, double startPosition, Callback onComplete,
                                                           Callback onLoop)
{
    const std::string& requested = name;
    std::string soundName = checkIfMultiSound(name);
    if (_waitForLoad.count(soundName)) return nullptr;
    auto found = _soundList.find(soundName);
    if (found == _soundList.end()) {
        notFound("play", soundName);
        if (_soundPaths && _soundPaths->count(soundName)) loadOnDemand(soundName);
        return nullptr;
    }
    ClipPtr clip = found->second;
    if (!checkMaxPlaybacks(requested)) return nullptr;
    return clip->play(volume, numLoops, startPosition, std::move(onComplete), std::move(onLoop), pan);
}

bool SoundManager::checkMaxPlaybacks(const std::string& requested)
{
    std::vector<std::shared_ptr<ISoundClipChannel>> channels;
    std::shared_ptr<SoundClipParams> params;
    if (isFamily(requested)) {
        const auto& variants = _multiSoundsList.at(requested);
        for (int i = 0; i < variants.getKeysCount(); ++i) {
            const auto& own = (*variants.get(variants.getKeyAt(i)))->channels();
            channels.insert(channels.end(), own.begin(), own.end());
        }
        auto family = _multiSoundsParams.find(requested);
        if (family == _multiSoundsParams.end()) return true;
        params = family->second;
    } else {
        auto found = _soundList.find(requested);
        if (found == _soundList.end()) return true;
        channels = found->second->channels();
        auto entry = _soundParams.find(requested);
        params = entry != _soundParams.end() ? entry->second : found->second->params();
    }
    return SoundChannelPolicy::admit(channels, params.get(), _soundList);
}

std::vector<SoundManager::ClipPtr> SoundManager::clipsByName(const std::string& name, const std::string& action) const
{
    std::vector<std::string> names;
    if (isFamily(name)) {
        const auto& variants = _multiSoundsList.at(name);
        for (int i = 0; i < variants.getKeysCount(); ++i) names.push_back(name + "#" + variants.getKeyAt(i));
    } else {
        names.push_back(name);
    }
    std::vector<ClipPtr> clips;
    for (const std::string& each : names)
        if (ClipPtr clip = getSoundWarn(each, action)) clips.push_back(clip);
    return clips;
}

std::vector<SoundManager::ClipPtr> SoundManager::clipsOfType(int type) const
{
    std::vector<ClipPtr> clips;
    for (const auto& [name, clip] : _soundList)
        if (type == SoundDefines::TYPE_ALL || clip->type() == type) clips.push_back(clip);
    return clips;
}

void SoundManager::stopSound(const std::string& name)
{
    for (const ClipPtr& clip : clipsByName(name, "stop")) clip->stop();
}

void SoundManager::pauseSound(const std::string& name)
{
    for (const ClipPtr& clip : clipsByName(name, "pause")) clip->pause();
}

void SoundManager::resumeSound(const std::string& name)
{
    for (const ClipPtr& clip : clipsByName(name, "resume")) clip->resume();
}

void SoundManager::stopAllSounds(int type)
{
    for (const ClipPtr& clip : clipsOfType(type)) clip->stop();
}

void SoundManager::pauseAllSounds(int type)
{
    for (const ClipPtr& clip : clipsOfType(type)) clip->pause();
}

void SoundManager::resumeAllSounds(int type)
{
    for (const ClipPtr& clip : clipsOfType(type)) clip->resume();
}

// ---------------------------------------------------------------- per type

void SoundManager::muteSoundType(int type, bool muted)
{
    _channelPolicy.mute(type, muted);
}

void SoundManager::toggleSoundType(int type)
{
    muteSoundType(type, !isSoundTypeMuted(type));
}

bool SoundManager::isSoundTypeMuted(int type) const
{
    return _channelPolicy.isMuted(type);
}

void SoundManager::setSoundTypeVolume(int type, double volume)
{
    _channelPolicy.setVolume(type, volume);
}

double SoundManager::getSoundTypeVolume(int type) const
{
    return _channelPolicy.volume(type);
}

void SoundManager::destroy()
{
    while (!_soundList.empty()) removeSound(_soundList.begin()->first);
    _soundParams.clear();
    _channelPolicy.reset();
    _multiSoundsList.clear();
    _multiSoundsListQueue.clear();
    _multiSoundsParams.clear();
    _duplicatePaths.clear();
    stopListeningToLoads();
    _batchLoaders.clear();
    _packOfBatch.clear();
    _onDemandNames.clear();
    _internalLibrary.reset();
}

// ---------------------------------------------------------------- loading

void SoundManager::initialize(pugi::xml_node gameSounds, BatchPtr externalBatchLoader,
                              std::shared_ptr<ISoundLibrary> internalLibrary)
{
    _initializing = true;
    _fileManager = _context ? _context->getRealization<assets::fileManager::IFileManager>() : nullptr;
    for (const BatchPtr& batch : _batchLoaders) stopListening(batch);
    _batchLoaders.clear();
    _packOfBatch.clear();
    BatchPtr batch = chooseBatch(externalBatchLoader);

    for (auto& [name, clip] : _soundList) clip->destroy();
    _numSounds = 0;
    _soundList.clear();
    _soundParams.clear();
    _soundPaths = PathMap{};
    _soundLoadPackPaths.clear();
    _multiSoundsList.clear();
    _multiSoundsParams.clear();
    _multiSoundsListQueue.clear();
    _duplicatePaths.clear();
    _channelPolicy.reset();
    _internalLibrary = std::move(internalLibrary);

    pugi::xml_node root = gameSounds.type() == pugi::node_document
                              ? gameSounds.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })
                              : gameSounds;
    std::set<std::string> added;
    int counted = 0;
    if (root)
        readSettings(root, batch, added, counted);
    else
        traceLine("Warning :: there are no sound settings; the game runs silent");
    addSoundsFromInternalLibrary();

    if (counted > 0) {
        _currentPackLoading = INITIAL_PACK;
        _packOfBatch[batch.get()] = INITIAL_PACK;
        batch->addEventListener(Event::COMPLETE, this, &SoundManager::completeLoadBatchHandler);
        batch->addEventListener(Event::ERROR, this, &SoundManager::errorLoadBatchHandler);
        if (!externalBatchLoader) batch->load();
    } else {
        onSoundLoadProgress();
    }
}

void SoundManager::readSettings(const pugi::xml_node& root, const BatchPtr& batch, std::set<std::string>& added,
                                int& counted)
{
    for (pugi::xml_node element : root.children("params")) {
        std::string id = element.attribute("id").value();
        auto params = std::make_shared<SoundClipParams>(id);
        params->deserializeXML(element);
        _multiSoundsParams[id] = params;
    }
    std::string previousPath;
    for (pugi::xml_node element : root.children("sound")) {
        pugi::xml_attribute pathAttribute = element.attribute("path");
        std::string path = pathAttribute.value();
        if (!pathAttribute) {
            std::ostringstream text;
            element.print(text, "", pugi::format_raw);
            traceLine("Sound data " + text.str() + " does not contains path!");
            if (previousPath.empty()) continue;
            path = previousPath;
        }
        previousPath = path;
        pugi::xml_attribute idAttribute = element.attribute("id");
        std::optional<std::string> id =
            idAttribute ? std::optional(std::string(idAttribute.value())) : utils::Utils::getAssetNameFromUrl(path);
        if (!id) continue;
        auto params = std::make_shared<SoundClipParams>(*id);
        params->deserializeXML(element);
        params->setPath(path);
        _soundParams[*id] = params;

        std::optional<int> pack = preloadPack(element);
        if (!pack) {
            (*_soundPaths)[*id] = path;
            continue;
        }
        PathMap& entries = _soundLoadPackPaths[*pack];
        if (*pack != INITIAL_PACK) {
            entries[*id] = path;
            continue;
        }
        switch (prepareFile(*id, path, batch, added)) {
        case Prepared::Queued: ++counted; [[fallthrough]];
        case Prepared::Skipped: entries[*id] = path; break;
        case Prepared::Duplicate: _duplicatePaths[*id] = path; break;
        case Prepared::Decoded: break;
        }
    }
}

SoundManager::Prepared SoundManager::prepareFile(const std::string& id, const std::string& path, const BatchPtr& batch,
                                                 std::set<std::string>& added)
{
    if (!_fileManager || !batch) return Prepared::Skipped;
    if (added.count(path)) return Prepared::Duplicate;  // one load serves every id of the path
    std::shared_ptr<IFile> file = _fileManager->getFile(path);
    if (file && file->isLoaded()) {
        // Someone loaded it already: no later load of the path would ever register it.
        if (SoundPtr sound = addSoundFromByteArray(id, path)) checkDuplicatePaths(path, sound);
        return Prepared::Decoded;
    }
    if (file && file->hasFailed()) {
        _fileManager->removeFile(path);
        file.reset();
    }
    if (!file) file = _fileManager->createFileFromFileInfo(_fileManager->createFileInfo(path));
    batch->add(file);
    added.insert(path);
    return Prepared::Queued;
}

void SoundManager::addSoundsFromInternalLibrary()
{
    auto pack = _soundLoadPackPaths.find(BUILT_IN_PACK);
    if (!_internalLibrary || pack == _soundLoadPackPaths.end()) return;
    for (const auto& [id, name] : pack->second)
        if (SoundPtr sound = _internalLibrary->createSound(name)) {
            addSoundWithoutParams(sound, id);
            checkDuplicatePaths(name, sound);
        }
}

SoundManager::SoundPtr SoundManager::addSoundFromByteArray(const std::string& soundName, const std::string& soundURL)
{
    std::shared_ptr<IFile> file = _fileManager ? _fileManager->getFile(soundURL) : nullptr;
    const auto* bytes = file ? file->contentAs<std::vector<uint8_t>>() : nullptr;
    if (!bytes) return nullptr;
    if (!_factory) _factory = std::make_shared<platform::audio::SoundFactory>(platform::audio::AudioEngine::current());
    SoundPtr sound;
    double length = 0;
    if (!isWav(soundURL)) {
        sound = _factory->fromMp3(*bytes);
    } else {
        utils::Wav wav = utils::Utils::parseWavSound(*bytes);
        if (!wav.data()) return nullptr;
        sound = _factory->fromSamples(*wav.data(), wav.frames(), wav.format(), wav.stereo(), wav.samplesPerSec());
        length = wav.lengthMs();
    }
    if (!sound) {
        traceLine("Warning :: the sound file " + soundURL + " does not decode");
        return nullptr;
    }
    addSoundWithoutParams(sound, soundName, length);
    return sound;
}

void SoundManager::checkDuplicatePaths(const std::string& path, const SoundPtr& sound)
{
    double length = sound->length();
    for (auto entry = _duplicatePaths.begin(); entry != _duplicatePaths.end();) {
        if (entry->second != path) {
            ++entry;
            continue;
        }
        std::string id = entry->first;
        entry = _duplicatePaths.erase(entry);
        addSoundWithoutParams(sound, id, length);
    }
}

// Registers every entry whose file loaded; one that did not is named and skipped.
void SoundManager::registerLoaded(const PathMap& entries)
{
    for (const auto& [id, path] : PathMap(entries)) {
        if (_soundList.count(id)) continue;
        std::shared_ptr<IFile> file = _fileManager ? _fileManager->getFile(path) : nullptr;
        if (!file || !file->isLoaded()) {
            traceLine("Warning :: the sound file " + path + " did not load; " + id + " stays silent");
            continue;
        }
        if (SoundPtr sound = addSoundFromByteArray(id, path)) checkDuplicatePaths(path, sound);
    }
}

SoundManager::BatchPtr SoundManager::chooseBatch(const BatchPtr& externalBatchLoader)
{
    if (externalBatchLoader) {
        if (std::find(_batchLoaders.begin(), _batchLoaders.end(), externalBatchLoader) == _batchLoaders.end())
            _batchLoaders.push_back(externalBatchLoader);
        return externalBatchLoader;
    }
    // A batch of its own for every load: a batch that ever failed fails every later load of it,
    // and two loads may run at once.
    auto resources = _context ? _context->getRealization<assets::resourceManager::IResourceManager>() : nullptr;
    if (!resources) return nullptr;
    auto batch = std::make_shared<BatchResourceLoader>(*resources);
    _batchLoaders.push_back(batch);
    return batch;
}

void SoundManager::requireInitialized() const
{
    if (!_initializing) throw platform::base::Error(NOT_INITIALIZED);
}

// Nothing that loads for this manager may call it once it is gone.
void SoundManager::stopListeningToLoads()
{
    for (const BatchPtr& batch : _batchLoaders) stopListening(batch);
    if (_fileManager)
        for (const auto& [path, names] : _onDemandNames)
            if (std::shared_ptr<IFile> file = _fileManager->getFile(path)) stopListening(*file);
}

void SoundManager::stopListening(IFile& file)
{
    file.removeEventListener(Event::COMPLETE, this, &SoundManager::soundLoadCompleteHandler);
    file.removeEventListener(Event::ERROR, this, &SoundManager::soundLoadErrorHandler);
}

void SoundManager::stopListening(const BatchPtr& batch)
{
    if (!batch) return;
    batch->removeEventListener(Event::COMPLETE, this, &SoundManager::completeLoadBatchHandler);
    batch->removeEventListener(Event::ERROR, this, &SoundManager::errorLoadBatchHandler);
    batch->removeEventListener(Event::COMPLETE, this, &SoundManager::completeLoadPackBatchHandler);
    batch->removeEventListener(Event::ERROR, this, &SoundManager::errorLoadPackBatchHandler);
    batch->removeEventListener(Event::COMPLETE, this, &SoundManager::completeLoadOtherBatchHandler);
    batch->removeEventListener(Event::ERROR, this, &SoundManager::errorLoadOtherBatchHandler);
}

int SoundManager::takePackOf(Event& event)
{
    auto* batch = event.target();
    for (const BatchPtr& each : _batchLoaders)
        if (each.get() == batch) stopListening(each);
    auto found = _packOfBatch.find(batch);
    if (found == _packOfBatch.end()) return INITIAL_PACK;
    int pack = found->second;
    _packOfBatch.erase(found);
    return pack;
}

void SoundManager::completeLoadBatchHandler(Event& event)
{
    int pack = takePackOf(event);
    registerLoaded(_soundLoadPackPaths[pack]);
    onSoundLoadProgress();
}

void SoundManager::errorLoadBatchHandler(Event& event)
{
    int pack = takePackOf(event);
    ErrorLog::add("Sound pack loading error:" + std::to_string(pack));
    registerLoaded(_soundLoadPackPaths[pack]);
    onSoundLoadProgress();
}

void SoundManager::onSoundLoadProgress()
{
    SoundManagerEvent progress(SoundManagerEvent::LOADING_PROGRESS, false, SoundManagerEvent::LoadingProgress{1});
    dispatchEvent(progress);
    SoundManagerEvent initialized(SoundManagerEvent::INITIALIZED);
    dispatchEvent(initialized);
}

void SoundManager::loadSoundsPack(int packNumber, BatchPtr externalBatchLoader)
{
    requireInitialized();
    auto pack = _soundLoadPackPaths.find(packNumber);
    if (pack == _soundLoadPackPaths.end()) {
        onSoundPackProgress(packNumber);
        return;
    }
    BatchPtr batch = chooseBatch(externalBatchLoader);
    std::set<std::string> added;
    int counted = 0;
    for (const auto& [id, path] : PathMap(pack->second)) {
        Prepared prepared = prepareFile(id, path, batch, added);
        if (prepared == Prepared::Queued) {
            ++counted;
            continue;
        }
        pack->second.erase(id);
        if (prepared == Prepared::Duplicate) _duplicatePaths[id] = path;
    }
    if (counted == 0) {
        onSoundPackProgress(packNumber);
        return;
    }
    _currentPackLoading = packNumber;
    _packOfBatch[batch.get()] = packNumber;
    batch->addEventListener(Event::COMPLETE, this, &SoundManager::completeLoadPackBatchHandler);
    batch->addEventListener(Event::ERROR, this, &SoundManager::errorLoadPackBatchHandler);
    if (!externalBatchLoader) batch->load();
}

void SoundManager::completeLoadPackBatchHandler(Event& event)
{
    int pack = takePackOf(event);
    registerLoaded(_soundLoadPackPaths[pack]);
    onSoundPackProgress(pack);
}

void SoundManager::errorLoadPackBatchHandler(Event& event)
{
    int pack = takePackOf(event);
    ErrorLog::add("Sound pack loading error:" + std::to_string(pack));
    registerLoaded(_soundLoadPackPaths[pack]);
    onSoundPackProgress(pack);
}

void SoundManager::onSoundPackProgress(int packNumber)
{
    _soundLoadPackPaths.erase(packNumber);
    SoundManagerEvent loaded(SoundManagerEvent::SOUNDS_PACK_LOADED, false,
                             SoundManagerEvent::SoundsPackLoaded{packNumber});
    dispatchEvent(loaded);
}

void SoundManager::loadOtherSounds(BatchPtr externalBatchLoader)
{
    requireInitialized();
    BatchPtr batch = chooseBatch(externalBatchLoader);
    std::set<std::string> added;
    int counted = 0;
    if (_soundPaths)
        for (const auto& [id, path] : PathMap(*_soundPaths)) {
            if (_soundList.count(id)) continue;
            Prepared prepared = prepareFile(id, path, batch, added);
            counted += prepared == Prepared::Queued;
            if (prepared == Prepared::Duplicate) _duplicatePaths[id] = path;
        }
    if (counted == 0) {
        onOtherSoundLoadProgress();
        return;
    }
    _packOfBatch[batch.get()] = OTHER_SOUNDS;
    batch->addEventListener(Event::COMPLETE, this, &SoundManager::completeLoadOtherBatchHandler);
    batch->addEventListener(Event::ERROR, this, &SoundManager::errorLoadOtherBatchHandler);
    batch->load();
}

void SoundManager::completeLoadOtherBatchHandler(Event& event)
{
    takePackOf(event);
    if (_soundPaths) registerLoaded(*_soundPaths);
    onOtherSoundLoadProgress();
}

void SoundManager::errorLoadOtherBatchHandler(Event& event)
{
    takePackOf(event);
    ErrorLog::add("Other sounds loading error");
    if (_soundPaths) registerLoaded(*_soundPaths);
    onOtherSoundLoadProgress();
}

void SoundManager::onOtherSoundLoadProgress()
{
    _soundPaths.reset();
    SoundManagerEvent loaded(SoundManagerEvent::OTHER_SOUND_LOADED);
    dispatchEvent(loaded);
}

void SoundManager::loadOnDemand(const std::string& name)
{
    if (!_fileManager) return;
    const std::string& path = _soundPaths->at(name);
    _waitForLoad[name] = 1;
    auto& names = _onDemandNames[path];
    bool loading = !names.empty();
    names.push_back(name);
    if (loading) return;
    std::shared_ptr<IFile> file = _fileManager->getFile(path);
    if (file && file->hasFailed()) {
        _fileManager->removeFile(path);
        file.reset();
    }
    if (file && file->isLoaded()) {
        finishOnDemand(path);
        return;
    }
    if (!file) file = _fileManager->createFileFromFileInfo(_fileManager->createFileInfo(path));
    file->addEventListener(Event::COMPLETE, this, &SoundManager::soundLoadCompleteHandler);
    file->addEventListener(Event::ERROR, this, &SoundManager::soundLoadErrorHandler);
    file->load();
}

void SoundManager::finishOnDemand(const std::string& path)
{
    std::vector<std::string> names = std::move(_onDemandNames[path]);
    _onDemandNames.erase(path);
    SoundPtr sound;
    for (const std::string& name : names) {
        if (!sound) {
            sound = addSoundFromByteArray(name, path);
            if (!sound) _waitForLoad.erase(name);  // nothing decodes: the next play tries again
        } else {
            addSoundWithoutParams(sound, name, sound->length());
        }
    }
    if (sound) checkDuplicatePaths(path, sound);
}

void SoundManager::soundLoadCompleteHandler(Event& event)
{
    auto* file = dynamic_cast<IFile*>(event.target());
    if (!file || !file->file()) return;
    stopListening(*file);
    finishOnDemand(file->file()->name());
}

void SoundManager::soundLoadErrorHandler(Event& event)
{
    auto* file = dynamic_cast<IFile*>(event.target());
    if (!file || !file->file()) return;
    stopListening(*file);
    std::string path = file->file()->name();
    for (const std::string& name : _onDemandNames[path]) {
        _waitForLoad.erase(name);
        traceLine("Warning :: the sound file " + path + " did not load; the next play of " + name + " tries again");
    }
    _onDemandNames.erase(path);
    _fileManager->removeFile(path);  // a failed file never loads again; the retry needs a new one
}

}  // namespace core::sounds::soundManager
