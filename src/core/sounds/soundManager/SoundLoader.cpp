/*
 * Reads the sound settings and brings the sound files in at three moments: the initial pack during
 * initialize(), numbered packs on request, and the rest on first play or together through
 * loadOtherSounds(). Files are queued in a batch, and when it ends, well or badly, those that
 * loaded are decoded and handed to the manager, after which an event announces the result. Ids
 * that share a path wait in _duplicatePaths and receive the same decoded sound. Batches and files
 * call back on this object, so its listeners are removed before it goes away.
 */
#include "core/sounds/soundManager/SoundLoader.h"

#include "core/IApplicationContext.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/logger/ErrorLog.h"
#include "core/sounds/soundManager/SoundClipParams.h"
#include "core/sounds/soundManager/SoundManagerEvent.h"
#include "core/sounds/soundManager/SoundRegistry.h"
#include "core/sounds/soundManager/utils/Utils.h"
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
using platform::base::traceLine;
using platform::events::Event;

namespace {

const std::string NOT_INITIALIZED = "SoundManager isn't initialized. Please call initialize method.";

// Picks the decoder by file name alone, ignoring case: "a.WAV" is a WAV, while a name without a
// dot goes to the MP3 decoder.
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
    // "2" gives pack 2 and "2.9" is cut to 2. "0" means on demand, but "0.5" is not equal to zero
    // and is cut to pack 0, and "abc" also lands in pack 0.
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

// The manager and registry are held by reference and must outlive the loader. The context may be
// null, which leaves no file manager, and a null factory is replaced at the first decode.
SoundLoader::SoundLoader(ISoundManager& manager, SoundRegistry& registry, IApplicationContext* context,
                         std::shared_ptr<platform::audio::SoundFactory> factory)
    : _manager(manager), _registry(registry), _context(context), _factory(std::move(factory))
{}

SoundLoader::~SoundLoader()
{
    stopListeningToLoads();
}

void SoundLoader::initialize(pugi::xml_node gameSounds, const BatchPtr& externalBatchLoader,
                             std::shared_ptr<ISoundLibrary> internalLibrary)
{
    // Set at the start, not at the end, so packs may be requested while the initial one is still
    // loading.
    _initializing = true;
    _fileManager = _context ? _context->getRealization<assets::fileManager::IFileManager>() : nullptr;
    // A repeated initialize() must not hear from batches of the previous run, whose pack numbers
    // are cleared just below.
    for (const BatchPtr& batch : _batchLoaders) stopListening(batch);
    _batchLoaders.clear();
    _packOfBatch.clear();
    // Has to follow the clearing above, because it stores the batch in _batchLoaders.
    BatchPtr batch = chooseBatch(externalBatchLoader);
    // Makes the map present again; onOtherSoundLoadProgress() removes it altogether.
    _soundPaths = PathMap{};
    _soundLoadPackPaths.clear();
    _duplicatePaths.clear();
    _internalLibrary = std::move(internalLibrary);

    // Accepts a whole document or its root element. In a document the first element is taken,
    // passing over declarations and comments.
    pugi::xml_node root = gameSounds.type() == pugi::node_document
                              ? gameSounds.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; })
                              : gameSounds;
    std::set<std::string> added;
    int counted = 0;
    if (root)
        readSettings(root, batch, added, counted);
    else
        traceLine("Warning :: there are no sound settings; the game runs silent");
    // Runs after the settings are read, because it works from the built-in pack's entries.
    addSoundsFromInternalLibrary();

    // The pack number and listeners are in place before load(), so a load that ends within the
    // call is still handled. An external batch is left for its owner to start.
    if (counted > 0) {
        _currentPackLoading = INITIAL_PACK;
        _packOfBatch[batch.get()] = INITIAL_PACK;
        batch->addEventListener(Event::COMPLETE, this, &SoundLoader::completeLoadBatchHandler);
        batch->addEventListener(Event::ERROR, this, &SoundLoader::errorLoadBatchHandler);
        if (!externalBatchLoader) batch->load();
    } else {
        // With nothing queued the events go out inside initialize() itself, so listeners must be
        // attached before that call.
        onSoundLoadProgress();
    }
}

void SoundLoader::readSettings(const pugi::xml_node& root, const BatchPtr& batch, std::set<std::string>& added,
                               int& counted)
{
    for (pugi::xml_node element : root.children("params")) {
        std::string id = element.attribute("id").value();
        // The id serves as the record's name unless the element has a name attribute; the registry
        // key stays the id either way.
        auto params = std::make_shared<SoundClipParams>(id);
        params->deserializeXML(element);
        _registry.setFamilyParams(id, params);
    }
    std::string previousPath;
    for (pugi::xml_node element : root.children("sound")) {
        pugi::xml_attribute pathAttribute = element.attribute("path");
        std::string path = pathAttribute.value();
        if (!pathAttribute) {
            std::ostringstream text;
            element.print(text, "", pugi::format_raw);
            traceLine("Sound data " + text.str() + " does not contains path!");
            // An element without a path reuses that of the element before it, and is dropped when
            // there is none yet.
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
        // Set after reading the element, whose path may be missing; the record then holds the
        // inherited one.
        params->setPath(path);
        _registry.setParams(*id, params);

        std::optional<int> pack = preloadPack(element);
        if (!pack) {
            (*_soundPaths)[*id] = path;
            continue;
        }
        PathMap& entries = _soundLoadPackPaths[*pack];
        // Files of other packs are not touched yet; loadSoundsPack() prepares them when asked.
        if (*pack != INITIAL_PACK) {
            entries[*id] = path;
            continue;
        }
        // If ids a and b both use x.mp3, a is queued and recorded in the pack, while b goes to
        // _duplicatePaths and is registered once x.mp3 is decoded for a. A decoded file was dealt
        // with on the spot and needs no entry.
        switch (prepareFile(*id, path, batch, added)) {
        case Prepared::Queued: ++counted; [[fallthrough]];
        case Prepared::Skipped: entries[*id] = path; break;
        case Prepared::Duplicate: _duplicatePaths[*id] = path; break;
        case Prepared::Decoded: break;
        }
    }
}

SoundLoader::Prepared SoundLoader::prepareFile(const std::string& id, const std::string& path, const BatchPtr& batch,
                                               std::set<std::string>& added)
{
    // Without a file manager or a batch nothing can load, so nothing is counted and the caller
    // reports completion at once.
    if (!_fileManager || !batch) return Prepared::Skipped;
    if (added.count(path)) return Prepared::Duplicate;  // one load serves every id of the path
    std::shared_ptr<IFile> file = _fileManager->getFile(path);
    if (file && file->isLoaded()) {
        // Someone loaded it already: no later load of the path would ever register it.
        if (SoundPtr sound = addSoundFromByteArray(id, path)) checkDuplicatePaths(path, sound);
        return Prepared::Decoded;
    }
    // A failed file is taken out of the file manager and a new one is created below for another
    // attempt.
    if (file && file->hasFailed()) {
        _fileManager->removeFile(path);
        file.reset();
    }
    if (!file) file = _fileManager->createFileFromFileInfo(_fileManager->createFileInfo(path));
    batch->add(file);
    added.insert(path);
    return Prepared::Queued;
}

void SoundLoader::addSoundsFromInternalLibrary()
{
    // In this pack the stored path is a name to look up in the internal library, not a file to
    // load. Names the library does not know are passed over.
    auto pack = _soundLoadPackPaths.find(BUILT_IN_PACK);
    if (!_internalLibrary || pack == _soundLoadPackPaths.end()) return;
    for (const auto& [id, name] : pack->second)
        if (SoundPtr sound = _internalLibrary->createSound(name)) {
            _manager.addSoundWithoutParams(sound, id);
            checkDuplicatePaths(name, sound);
        }
}

SoundLoader::SoundPtr SoundLoader::addSoundFromByteArray(const std::string& soundName, const std::string& soundURL)
{
    // Returns null, and registers nothing, when the file has no bytes or they do not decode;
    // callers use the result to serve further ids of the path.
    std::shared_ptr<IFile> file = _fileManager ? _fileManager->getFile(soundURL) : nullptr;
    const auto* bytes = file ? file->contentAs<std::vector<uint8_t>>() : nullptr;
    if (!bytes) return nullptr;
    // Created at the first decode, so the current audio engine is not needed when the loader is
    // constructed.
    if (!_factory) _factory = std::make_shared<platform::audio::SoundFactory>(platform::audio::AudioEngine::current());
    SoundPtr sound;
    double length = 0;
    if (!isWav(soundURL)) {
        sound = _factory->fromMp3(*bytes);
    } else {
        utils::Wav wav = utils::Utils::parseWavSound(*bytes);
        if (!wav.data()) return nullptr;
        sound = _factory->fromSamples(*wav.data(), wav.frames(), wav.format(), wav.stereo(), wav.samplesPerSec());
        // Only a WAV gets its length worked out here; for an MP3 the manager receives 0.
        length = wav.lengthMs();
    }
    if (!sound) {
        traceLine("Warning :: the sound file " + soundURL + " does not decode");
        ErrorLog::add("The sound file " + soundURL + " does not decode; " + soundName + " stays silent");
        return nullptr;
    }
    _manager.addSoundWithoutParams(sound, soundName, length);
    return sound;
}

void SoundLoader::checkDuplicatePaths(const std::string& path, const SoundPtr& sound)
{
    // The duplicates share this one Sound object, so the file is not decoded again for them.
    double length = sound->length();
    for (auto entry = _duplicatePaths.begin(); entry != _duplicatePaths.end();) {
        if (entry->second != path) {
            ++entry;
            continue;
        }
        // Copied first, because erasing the entry destroys the string it refers to.
        std::string id = entry->first;
        entry = _duplicatePaths.erase(entry);
        _manager.addSoundWithoutParams(sound, id, length);
    }
}

// Registers every entry whose file loaded; one that did not is named and skipped.
void SoundLoader::registerLoaded(const PathMap& entries)
{
    // Runs over a copy, since registering a sound calls into the manager and the original map may
    // change meanwhile.
    for (const auto& [id, path] : PathMap(entries)) {
        // Ids that already have a sound, for instance from an earlier on-demand load, are not
        // decoded again.
        if (_registry.contains(id)) continue;
        std::shared_ptr<IFile> file = _fileManager ? _fileManager->getFile(path) : nullptr;
        if (!file || !file->isLoaded()) {
            traceLine("Warning :: the sound file " + path + " did not load; " + id + " stays silent");
            continue;
        }
        if (SoundPtr sound = addSoundFromByteArray(id, path)) checkDuplicatePaths(path, sound);
    }
}

SoundLoader::BatchPtr SoundLoader::chooseBatch(const BatchPtr& externalBatchLoader)
{
    if (externalBatchLoader) {
        // The same external batch may serve several loads but is listed once.
        if (std::find(_batchLoaders.begin(), _batchLoaders.end(), externalBatchLoader) == _batchLoaders.end())
            _batchLoaders.push_back(externalBatchLoader);
        return externalBatchLoader;
    }
    // A batch of its own for every load: a batch that ever failed fails every later load of it,
    // and two loads may run at once.
    auto resources = _context ? _context->getRealization<assets::resourceManager::IResourceManager>() : nullptr;
    // A null batch makes prepareFile() skip each file, so callers never reach the code that uses
    // the batch.
    if (!resources) return nullptr;
    auto batch = std::make_shared<BatchResourceLoader>(*resources);
    _batchLoaders.push_back(batch);
    return batch;
}

void SoundLoader::requireInitialized() const
{
    if (!_initializing) throw platform::base::Error(NOT_INITIALIZED);
}

// Nothing that loads for the manager may call this loader once it is gone.
void SoundLoader::stopListeningToLoads()
{
    // Files loading on demand are not kept as pointers; they are found again through the paths in
    // _onDemandNames, so that map must still be filled here.
    for (const BatchPtr& batch : _batchLoaders) stopListening(batch);
    if (_fileManager)
        for (const auto& [path, names] : _onDemandNames)
            if (std::shared_ptr<IFile> file = _fileManager->getFile(path)) stopListening(*file);
}

void SoundLoader::stopListening(IFile& file)
{
    file.removeEventListener(Event::COMPLETE, this, &SoundLoader::soundLoadCompleteHandler);
    file.removeEventListener(Event::ERROR, this, &SoundLoader::soundLoadErrorHandler);
}

void SoundLoader::stopListening(const BatchPtr& batch)
{
    if (!batch) return;
    // Removes the handlers of all three kinds of load, so the caller need not know which one the
    // batch served.
    batch->removeEventListener(Event::COMPLETE, this, &SoundLoader::completeLoadBatchHandler);
    batch->removeEventListener(Event::ERROR, this, &SoundLoader::errorLoadBatchHandler);
    batch->removeEventListener(Event::COMPLETE, this, &SoundLoader::completeLoadPackBatchHandler);
    batch->removeEventListener(Event::ERROR, this, &SoundLoader::errorLoadPackBatchHandler);
    batch->removeEventListener(Event::COMPLETE, this, &SoundLoader::completeLoadOtherBatchHandler);
    batch->removeEventListener(Event::ERROR, this, &SoundLoader::errorLoadOtherBatchHandler);
}

namespace {

// The files a failed batch could not load or decode, for a report that names them.
std::string failedFilesOf(const Event& event)
{
    // A target of another kind, or a batch without failed resources, gives an empty string. Two
    // failures read " (cannot load or decode: a.mp3, b.mp3)".
    const auto* batch = dynamic_cast<const BatchResourceLoader*>(event.target());
    std::string names;
    if (batch)
        for (const auto& resource : batch->getErrorLoadedResources())
            names += (names.empty() ? " (cannot load or decode: " : ", ") + resource->path();
    return names.empty() ? names : names + ")";
}

}  // namespace

int SoundLoader::takePackOf(Event& event)
{
    auto* batch = event.target();
    // Stops listening first, because the batch stays in _batchLoaders and an external one may be
    // used again for another load.
    for (const BatchPtr& each : _batchLoaders)
        if (each.get() == batch) stopListening(each);
    auto found = _packOfBatch.find(batch);
    if (found == _packOfBatch.end()) return INITIAL_PACK;
    int pack = found->second;
    // The map is keyed by address, so the entry is dropped as soon as the load ends; a later batch
    // could occupy the same address.
    _packOfBatch.erase(found);
    return pack;
}

void SoundLoader::completeLoadBatchHandler(Event& event)
{
    int pack = takePackOf(event);
    // operator[] gives an empty map for a pack without entries, so nothing is registered then.
    registerLoaded(_soundLoadPackPaths[pack]);
    onSoundLoadProgress();
}

void SoundLoader::errorLoadBatchHandler(Event& event)
{
    int pack = takePackOf(event);
    ErrorLog::add("Sound pack loading error:" + std::to_string(pack) + failedFilesOf(event));
    // One bad file does not cost the others: those that did load are still registered, and
    // initialization finishes as usual.
    registerLoaded(_soundLoadPackPaths[pack]);
    onSoundLoadProgress();
}

void SoundLoader::onSoundLoadProgress()
{
    // Sent a single time with the value 1, directly before INITIALIZED, whether or not files
    // failed.
    SoundManagerEvent progress(SoundManagerEvent::LOADING_PROGRESS, false, SoundManagerEvent::LoadingProgress{1});
    _manager.dispatchEvent(progress);
    SoundManagerEvent initialized(SoundManagerEvent::INITIALIZED);
    _manager.dispatchEvent(initialized);
}

void SoundLoader::loadSoundsPack(int packNumber, const BatchPtr& externalBatchLoader)
{
    requireInitialized();
    auto pack = _soundLoadPackPaths.find(packNumber);
    // Covers an unknown number and a pack that has already finished, whose entries are erased;
    // both are reported as loaded within the call.
    if (pack == _soundLoadPackPaths.end()) {
        onSoundPackProgress(packNumber);
        return;
    }
    BatchPtr batch = chooseBatch(externalBatchLoader);
    std::set<std::string> added;
    int counted = 0;
    // Iterates over a copy because entries are erased from the original inside the loop.
    for (const auto& [id, path] : PathMap(pack->second)) {
        Prepared prepared = prepareFile(id, path, batch, added);
        if (prepared == Prepared::Queued) {
            ++counted;
            continue;
        }
        // Only queued files stay in the pack for registerLoaded(). With a and b on x.mp3 and c on
        // an already loaded y.mp3, a stays, b moves to _duplicatePaths and c is handled at once.
        pack->second.erase(id);
        if (prepared == Prepared::Duplicate) _duplicatePaths[id] = path;
    }
    if (counted == 0) {
        onSoundPackProgress(packNumber);
        return;
    }
    _currentPackLoading = packNumber;
    // Remembers the number per batch, so that packs loading at the same time can finish in any
    // order.
    _packOfBatch[batch.get()] = packNumber;
    batch->addEventListener(Event::COMPLETE, this, &SoundLoader::completeLoadPackBatchHandler);
    batch->addEventListener(Event::ERROR, this, &SoundLoader::errorLoadPackBatchHandler);
    if (!externalBatchLoader) batch->load();
}

void SoundLoader::completeLoadPackBatchHandler(Event& event)
{
    int pack = takePackOf(event);
    registerLoaded(_soundLoadPackPaths[pack]);
    onSoundPackProgress(pack);
}

void SoundLoader::errorLoadPackBatchHandler(Event& event)
{
    int pack = takePackOf(event);
    ErrorLog::add("Sound pack loading error:" + std::to_string(pack) + failedFilesOf(event));
    registerLoaded(_soundLoadPackPaths[pack]);
    onSoundPackProgress(pack);
}

void SoundLoader::onSoundPackProgress(int packNumber)
{
    // Erased before the event, so a listener that asks for the pack again finds it finished
    // instead of loading it twice.
    _soundLoadPackPaths.erase(packNumber);
    SoundManagerEvent loaded(SoundManagerEvent::SOUNDS_PACK_LOADED, false,
                             SoundManagerEvent::SoundsPackLoaded{packNumber});
    _manager.dispatchEvent(loaded);
}

void SoundLoader::loadOtherSounds(const BatchPtr& externalBatchLoader)
{
    requireInitialized();
    BatchPtr batch = chooseBatch(externalBatchLoader);
    std::set<std::string> added;
    int counted = 0;
    // The map is absent once the other sounds have been loaded; a second call then just sends the
    // event again.
    if (_soundPaths)
        for (const auto& [id, path] : PathMap(*_soundPaths)) {
            // Sounds already loaded by an earlier play need no second load.
            if (_registry.contains(id)) continue;
            Prepared prepared = prepareFile(id, path, batch, added);
            counted += prepared == Prepared::Queued;
            // Entries remain in _soundPaths, so a play can still request its file on demand while
            // the batch runs.
            if (prepared == Prepared::Duplicate) _duplicatePaths[id] = path;
        }
    if (counted == 0) {
        onOtherSoundLoadProgress();
        return;
    }
    _packOfBatch[batch.get()] = OTHER_SOUNDS;
    batch->addEventListener(Event::COMPLETE, this, &SoundLoader::completeLoadOtherBatchHandler);
    batch->addEventListener(Event::ERROR, this, &SoundLoader::errorLoadOtherBatchHandler);
    // Starts an external batch too, unlike initialize() and loadSoundsPack().
    batch->load();
}

void SoundLoader::completeLoadOtherBatchHandler(Event& event)
{
    takePackOf(event);
    // Another run of loadOtherSounds() may have finished first and removed the map.
    if (_soundPaths) registerLoaded(*_soundPaths);
    onOtherSoundLoadProgress();
}

void SoundLoader::errorLoadOtherBatchHandler(Event& event)
{
    takePackOf(event);
    ErrorLog::add("Other sounds loading error" + failedFilesOf(event));
    if (_soundPaths) registerLoaded(*_soundPaths);
    onOtherSoundLoadProgress();
}

void SoundLoader::onOtherSoundLoadProgress()
{
    // From now on loadIfOnDemand() finds no names and does nothing. Done before the event, so
    // listeners already see that state.
    _soundPaths.reset();
    SoundManagerEvent loaded(SoundManagerEvent::OTHER_SOUND_LOADED);
    _manager.dispatchEvent(loaded);
}

void SoundLoader::loadOnDemand(const std::string& name)
{
    if (!_fileManager) return;
    // The name must be in _soundPaths, which loadIfOnDemand() checks first; at() throws otherwise.
    const std::string& path = _soundPaths->at(name);
    _waitForLoad[name] = 1;
    // Names waiting for one path share a load. If a and then b ask for x.mp3, a starts it and b
    // just joins the list; finishOnDemand() serves both.
    auto& names = _onDemandNames[path];
    bool loading = !names.empty();
    names.push_back(name);
    if (loading) return;
    std::shared_ptr<IFile> file = _fileManager->getFile(path);
    if (file && file->hasFailed()) {
        _fileManager->removeFile(path);
        file.reset();
    }
    // A file that is already loaded would send no further event, so the names are served
    // immediately.
    if (file && file->isLoaded()) {
        finishOnDemand(path);
        return;
    }
    if (!file) file = _fileManager->createFileFromFileInfo(_fileManager->createFileInfo(path));
    // Attached before load(), so an end reported within that call is not missed.
    file->addEventListener(Event::COMPLETE, this, &SoundLoader::soundLoadCompleteHandler);
    file->addEventListener(Event::ERROR, this, &SoundLoader::soundLoadErrorHandler);
    file->load();
}

void SoundLoader::finishOnDemand(const std::string& path)
{
    // The list is taken out before registering, so a request for the same path made meanwhile
    // starts a new list.
    std::vector<std::string> names = std::move(_onDemandNames[path]);
    _onDemandNames.erase(path);
    SoundPtr sound;
    for (const std::string& name : names) {
        // Decoding is tried for each name until it succeeds once; the names after that receive the
        // same sound.
        if (!sound) {
            sound = addSoundFromByteArray(name, path);
            if (!sound) _waitForLoad.erase(name);  // nothing decodes: the next play tries again
        } else {
            _manager.addSoundWithoutParams(sound, name, sound->length());
        }
    }
    if (sound) checkDuplicatePaths(path, sound);
}

void SoundLoader::soundLoadCompleteHandler(Event& event)
{
    auto* file = dynamic_cast<IFile*>(event.target());
    if (!file || !file->file()) return;
    stopListening(*file);
    // Waiting names are keyed by path, so this depends on name() returning the path that
    // loadOnDemand() passed to createFileInfo().
    finishOnDemand(file->file()->name());
}

void SoundLoader::soundLoadErrorHandler(Event& event)
{
    auto* file = dynamic_cast<IFile*>(event.target());
    if (!file || !file->file()) return;
    stopListening(*file);
    std::string path = file->file()->name();
    for (const std::string& name : _onDemandNames[path]) {
        _waitForLoad.erase(name);
        traceLine("Warning :: the sound file " + path + " did not load; the next play of " + name + " tries again");
    }
    // Must go, because loadOnDemand() takes a non-empty list as a load in progress and would never
    // start the retry.
    _onDemandNames.erase(path);
    _fileManager->removeFile(path);  // a failed file never loads again; the retry needs a new one
}

void SoundLoader::destroy()
{
    _duplicatePaths.clear();
    // Needs _batchLoaders and _onDemandNames to find what it listens to, so it has to run before
    // they are cleared.
    stopListeningToLoads();
    _batchLoaders.clear();
    _packOfBatch.clear();
    _onDemandNames.clear();
    _internalLibrary.reset();
}

void SoundLoader::loadIfOnDemand(const std::string& name)
{
    // Does nothing for names that belong to a pack or are unknown, which makes it callable for any
    // sound about to play.
    if (_soundPaths && _soundPaths->count(name)) loadOnDemand(name);
}

}  // namespace core::sounds::soundManager
