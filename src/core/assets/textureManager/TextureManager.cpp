/*
 * Keeps textures and atlases in registries by name, with use counts and a running size total, and
 * turns image data into such entries. Requests enter through createTexture, wait in a queue for a
 * timer tick, and end in applayCreateTexture, which registers the result and wakes the callbacks
 * waiting on the name. Going over the memory limit starts a countdown, after which unused entries
 * are dropped, lowest priority first. initialize has to run before resources are created, since it
 * registers the loader factories they name. The manager must be owned by a shared_ptr, because
 * loaders, commands and restore hooks get weak references to it.
 */
#include "core/assets/textureManager/TextureManager.h"

#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/loader/LoaderFactoryTexture.h"
#include "core/assets/textureManager/loader/LoaderFactoryTextureAtlas.h"
#include "core/assets/textureManager/loader/LoaderFactoryTextureBinary.h"
#include "core/assets/textureManager/loader/restore/RestoreLoaderFactoryTexture.h"
#include "core/assets/textureManager/loader/restore/RestoreLoaderFactoryTextureAtlas.h"
#include "core/assets/textureManager/util/TextureSource.h"
#include "core/common/logger/ErrorLog.h"
#include "gpuPlugin/textures/AdvancedTexture.h"
#include "platform/base/Trace.h"
#include "platform/runtime/Timer.h"
#include "platform/textures/TextureAtlas.h"

#include <algorithm>

namespace core::assets::textureManager {

using common::logger::ErrorLog;
using platform::events::Event;
using platform::runtime::Timer;
using platform::textures::RootTexture;

namespace {
// Limits arrive in megabytes but are compared with sizes in bytes: 64 becomes 67,108,864.
constexpr int64_t BYTES_PER_MEGABYTE = 1024 * 1024;
}  // namespace

TextureManager::TextureManager(std::shared_ptr<resourceManager::IResourceManager> resourceManager,
                               std::shared_ptr<fileManager::IFileManager> fileManager)
    : _fileManager(std::move(fileManager)), _resourceManager(std::move(resourceManager))
{}

TextureManager::~TextureManager()
{
    // Uploads still in flight are cancelled here, while their commands are still in the map.
    destroy();
}

void TextureManager::initialize(int intervalCreateTextureMS, int maxGpuMemorySizeMB)
{
    // Intervals below 16 ms are raised to 16: 5 becomes 16, while 40 stays 40.
    _intervalCreateTextureMS = std::max(MIN_INTERVAL_CREATE_TEXTURE_MS, intervalCreateTextureMS);
    // A timer made earlier holds its own delay and has to be told; one made later reads the field.
    if (_timerCreateTexture) _timerCreateTexture->setDelay(double(_intervalCreateTextureMS));
    // Widened before multiplying: 4096 MB is 4,294,967,296 bytes, more than a 32-bit int holds.
    _maxGpuMemorySize = int64_t(maxGpuMemorySizeMB) * BYTES_PER_MEGABYTE;
    _sizeTexture = 0;
    // This object shares ownership of the resource manager, which receives the factories. A strong
    // reference in them would close a circle and keep both alive.
    const std::weak_ptr<ITextureManagerInternal> self = weak_from_this();
    _resourceManager->registeredFactory(loader::LoaderFactoryTexture::ID,
                                        std::make_shared<loader::LoaderFactoryTexture>(_fileManager, self));
    _resourceManager->registeredFactory(loader::LoaderFactoryTextureBinary::ID,
                                        std::make_shared<loader::LoaderFactoryTextureBinary>(_fileManager, self));
    _resourceManager->registeredFactory(loader::LoaderFactoryTextureAtlas::ID,
                                        std::make_shared<loader::LoaderFactoryTextureAtlas>(_fileManager, self));
    _resourceManager->registeredFactory(
        loader::restore::RestoreLoaderFactoryTextureAtlas::ID,
        std::make_shared<loader::restore::RestoreLoaderFactoryTextureAtlas>(_fileManager, self));
    _resourceManager->registeredFactory(
        loader::restore::RestoreLoaderFactoryTexture::ID,
        std::make_shared<loader::restore::RestoreLoaderFactoryTexture>(_fileManager, self));
}

// Empties the registries and the queue but keeps the stopped creation timer, the limit and the
// registered factories, so new requests work afterwards without another initialize.
void TextureManager::destroy()
{
    stopCreateTimer();
    // A countdown left running would evict from registries made afterwards.
    _timerCheckRemove.reset();
    _sizeTexture = 0;
    // Letting go is enough: a native texture goes when the last image showing it goes.
    _listTexture.clear();
    _listTextureAtlas.clear();
    _listCachedTextures.clear();
    _listLoadCreateTexture.clear();
    _listCreateTexture.clear();
    // The upload callbacks share ownership of their commands, so clearing the map alone would not
    // end them.
    for (const auto& [name, command] : _listAsyncCreateCommand) command->cancel();
    _listAsyncCreateCommand.clear();
    _atlasNameByTextureName.clear();
}

void TextureManager::clearAllTextuere()
{
    destroy();
}

// With checkToCreateList a name still in the queue counts too. A request already taken off it for
// an asynchronous upload does not; isUploading answers for that.
bool TextureManager::isTexture(const std::string& name, bool checkToCreateList) const
{
    if (_listTexture.count(name)) return true;
    return checkToCreateList && std::any_of(_listCreateTexture.begin(), _listCreateTexture.end(),
                                            [&](const auto& request) { return request.nameTexture == name; });
}

bool TextureManager::isTextureAtlas(const std::string& name) const
{
    return _listTextureAtlas.count(name) != 0;
}

bool TextureManager::isRegistered(const std::string& name, bool isAtlas) const
{
    return isAtlas ? isTextureAtlas(name) : isTexture(name);
}

// Each successful call counts as one use and keeps the entry from eviction until a removeTexture
// without force gives that use back.
TextureManager::TexturePtr TextureManager::getTexture(const std::string& name)
{
    const auto found = _listTexture.find(name);
    if (found == _listTexture.end()) {
        ErrorLog::add("texture not found, name = " + name);
        return nullptr;
    }
    ++found->second.useTexture;
    return found->second.texture;
}

// Counts a use just as getTexture does; isTextureAtlas asks without counting or logging.
TextureManager::AtlasPtr TextureManager::getTextureAtlas(const std::string& name)
{
    const auto found = _listTextureAtlas.find(name);
    if (found == _listTextureAtlas.end()) {
        ErrorLog::add("atlas not found, name = " + name);
        return nullptr;
    }
    ++found->second.useTexture;
    return found->second.atlas;
}

void TextureManager::addTexture(const std::string& name, TexturePtr texture, int priority, bool compressed)
{
    if (const auto old = _listTexture.find(name); old != _listTexture.end()) {
        ErrorLog::add("this texture is already loaded");
        // The old size goes off before the new one is added: a total of 10 with an old size of 4
        // and a new one of 6 ends at 12.
        _sizeTexture -= old->second.size;
        _listTexture.erase(old);
    }
    const auto& item =
        _listTexture.insert_or_assign(name, util::TextureItem(std::move(texture), priority, compressed)).first->second;
    _sizeTexture += item.size;
    // Going over the limit does not refuse the texture, so the total may stay above it until the
    // countdown ends.
    if (_sizeTexture > _maxGpuMemorySize) startEvictionCountdown();
}

void TextureManager::addTextureAtlas(const std::string& name, AtlasPtr atlas, int priority, bool compressed)
{
    if (const auto old = _listTextureAtlas.find(name); old != _listTextureAtlas.end()) {
        ErrorLog::add("this texture is already loaded");
        _sizeTexture -= old->second.size;
        // Cached sequences may hold textures of the old atlas, so they go together with it.
        dropCachesOf(name);
        _listTextureAtlas.erase(old);
    }
    const auto& item =
        _listTextureAtlas.insert_or_assign(name, util::TextureAtlasItem(std::move(atlas), priority, compressed))
            .first->second;
    // A region name already in the index keeps its atlas: with "hero" in atlas a and then also in
    // b, the index still says a.
    if (item.atlas)
        for (const auto& region : item.atlas->getNames()) _atlasNameByTextureName.try_emplace(region, name);
    _sizeTexture += item.size;
    if (_sizeTexture > _maxGpuMemorySize) startEvictionCountdown();
}

TextureManager::ResourcePtr TextureManager::createTextureFromUrl(const std::string& url, bool useVersion)
{
    return _resourceManager->createResource(loader::LoaderFactoryTexture::ID, url,
                                            {loader::TextureLoadOptions{useVersion}});
}

TextureManager::ResourcePtr TextureManager::createTextureFromBinary(const std::string& name, std::vector<uint8_t> bytes)
{
    // std::any needs copyable content, and copies of this pointer share one buffer. Its type has
    // to match the one LoaderFactoryTextureBinary asks for.
    return _resourceManager->createResource(loader::LoaderFactoryTextureBinary::ID, name,
                                            {std::make_shared<const std::vector<uint8_t>>(std::move(bytes))});
}

TextureManager::ResourcePtr TextureManager::createTextureAtlasFromUrl(const std::string& textureUrl,
                                                                      const std::string& xmlUrl)
{
    platform::base::trace(textureUrl);
    return _resourceManager->createResource(loader::LoaderFactoryTextureAtlas::ID, textureUrl, {xmlUrl});
}

// Without force a registered texture only loses one use and stays until eviction; with force it
// goes at once, whatever its count. For a name that is still queued the request itself is
// withdrawn, forced or not.
void TextureManager::removeTexture(const std::string& name, bool force)
{
    _listLoadCreateTexture.erase(name);
    const auto found = _listTexture.find(name);
    if (found == _listTexture.end()) {
        const auto queued = std::find_if(_listCreateTexture.begin(), _listCreateTexture.end(),
                                         [&](const auto& request) { return request.nameTexture == name; });
        if (queued != _listCreateTexture.end()) _listCreateTexture.erase(queued);
        return;
    }
    if (!force) {
        --found->second.useTexture;
        return;
    }
    _sizeTexture -= found->second.size;
    _listTexture.erase(found);
}

void TextureManager::removeTextureAtlas(const std::string& name, bool force)
{
    const auto found = _listTextureAtlas.find(name);
    if (found == _listTextureAtlas.end()) return;
    if (found->second.atlas)
        for (const auto& region : found->second.atlas->getNames()) _atlasNameByTextureName.erase(region);
    --found->second.useTexture;
    if (!force) return;
    _sizeTexture -= found->second.size;
    dropCachesOf(name);
    _listTextureAtlas.erase(found);
}

// A sequence may draw on several atlases, so losing one makes the whole entry invalid. The next
// getTextures for that prefix builds it again from the atlases left.
void TextureManager::dropCachesOf(const std::string& atlasName)
{
    std::erase_if(_listCachedTextures,
                  [&](const auto& entry) { return entry.second.textureAtlasNames.count(atlasName); });
}

// Appends to whatever result already holds and returns the same reference. The first search for a
// prefix walks all atlases; later ones copy the cached list.
TextureManager::TextureList& TextureManager::getTextures(const std::string& prefix, TextureList& result)
{
    if (const auto cached = _listCachedTextures.find(prefix); cached != _listCachedTextures.end()) {
        result.insert(result.end(), cached->second.cachedTextures.begin(), cached->second.cachedTextures.end());
        return result;
    }
    // Names stay with their textures until the sort, which compares them as plain strings:
    // "run_10" comes before "run_2", so frame numbers need leading zeros.
    std::vector<std::pair<std::string, TexturePtr>> found;
    util::CachedTexturesObject entry;
    for (const auto& [atlasName, item] : _listTextureAtlas) {
        if (!item.atlas) continue;
        const auto names = item.atlas->getNames(prefix);
        if (names.empty()) continue;
        // Lets dropCachesOf find this entry once one of its atlases goes.
        entry.textureAtlasNames.insert(atlasName);
        for (const auto& region : names) found.emplace_back(region, item.atlas->getTexture(region));
    }
    // A prefix without matches is not cached, so an atlas added later can still supply it.
    if (entry.textureAtlasNames.empty()) return result;
    // Frame sequences span atlases too; they must come back in name order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [region, texture] : found) entry.cachedTextures.push_back(std::move(texture));
    result.insert(result.end(), entry.cachedTextures.begin(), entry.cachedTextures.end());
    _listCachedTextures.emplace(prefix, std::move(entry));
    return result;
}

// Goes from region name to atlas name, then from there to the atlas. A miss at either step gives
// null, with no log entry, and a hit does not count as a use.
TextureManager::TexturePtr TextureManager::getTextureInAtlas(const std::string& name) const
{
    const auto index = _atlasNameByTextureName.find(name);
    if (index == _atlasNameByTextureName.end()) return nullptr;
    const auto atlas = _listTextureAtlas.find(index->second);
    if (atlas == _listTextureAtlas.end() || !atlas->second.atlas) return nullptr;
    return atlas->second.atlas->getTexture(name);
}

// One countdown serves all additions: another one over the limit starts the wait again instead of
// adding a second timer.
void TextureManager::startEvictionCountdown()
{
    if (_timerCheckRemove) {
        _timerCheckRemove->reset();
        _timerCheckRemove->start();
        return;
    }
    _timerCheckRemove = std::make_unique<Timer>(double(EVICTION_DELAY_MS), 1);
    _timerCheckRemove->addEventListener(Timer::TIMER, this, &TextureManager::onEvictionTimer);
    _timerCheckRemove->start();
}

// Entries in use stay whatever their priority, so the total can remain above the limit. With a
// limit of 100, a total of 130, and unused entries of 20 at low and 40 at medium priority, the low
// pass leaves 110, the medium pass leaves 70, and high priority is not touched.
void TextureManager::onEvictionTimer(Event&)
{
    _timerCheckRemove.reset();
    bool evicted = false;
    for (int priority = PRIORITY_LOW; priority <= PRIORITY_HIGH; ++priority) {
        for (auto it = _listTexture.begin(); it != _listTexture.end();) {
            if (it->second.useTexture > 0 || it->second.priority != priority) {
                ++it;
                continue;
            }
            _sizeTexture -= it->second.size;
            it = _listTexture.erase(it);
            evicted = true;
        }
        for (auto it = _listTextureAtlas.begin(); it != _listTextureAtlas.end();) {
            if (it->second.useTexture > 0 || it->second.priority != priority) {
                ++it;
                continue;
            }
            _sizeTexture -= it->second.size;
            // Has to come before the erase, which frees the name that it->first refers to.
            dropCachesOf(it->first);
            it = _listTextureAtlas.erase(it);
            evicted = true;
        }
        // Checked once per priority, so unused entries of one priority go together. Because of
        // evicted, a run goes on until it has freed something, even if the total fell below the
        // limit during the countdown.
        if (evicted && _sizeTexture < _maxGpuMemorySize) return;
    }
}

void TextureManager::createTexture(const std::string& nameTexture, bool isAtlas, util::TextureCreateData::Data data,
                                   std::optional<std::string> config, int priority, CreateCallback callback,
                                   std::shared_ptr<const std::vector<uint8_t>> encoded)
{
    // A registered name is answered before this returns, so callers must be ready for the callback
    // to run inside the call.
    if (isRegistered(nameTexture, isAtlas)) {
        if (callback) callback(true);
        runWaiting(nameTexture, true);
        return;
    }
    // A name that is queued or uploading gets one more callback but no second request; the data,
    // config and priority of this call are dropped.
    if (const auto waiting = _listLoadCreateTexture.find(nameTexture); waiting != _listLoadCreateTexture.end()) {
        waiting->second.push_back(std::move(callback));
        return;
    }
    _listLoadCreateTexture[nameTexture].push_back(std::move(callback));
    stopCreateTimer();
    util::TextureCreateData request(nameTexture, isAtlas, std::move(data), std::move(config), priority,
                                    std::move(encoded));
    // Only high priority jumps the queue, and a later one goes ahead of an earlier one: A low, B
    // high, C high, D medium are taken as C, B, A, D.
    if (priority == PRIORITY_HIGH)
        _listCreateTexture.push_front(std::move(request));
    else
        _listCreateTexture.push_back(std::move(request));
    // Started even while paused; the tick then sees the flag and stops the timer without taking a
    // request.
    restartCreateTimer();
}

// Pausing leaves the queue and the uploads already started alone. Resuming restarts only a timer
// that stands still, so a repeated call does not push back the next tick.
void TextureManager::pauseCreateTextures(bool paused)
{
    _pauseCreateTextures = paused;
    if (paused)
        stopCreateTimer();
    else if (!_timerCreateTexture || !_timerCreateTexture->running())
        restartCreateTimer();
}

void TextureManager::restartCreateTimer()
{
    if (!_timerCreateTexture) {
        _timerCreateTexture = std::make_unique<Timer>(double(_intervalCreateTextureMS), 0);
        _timerCreateTexture->addEventListener(Timer::TIMER, this, &TextureManager::onCreateTimer);
    }
    _timerCreateTexture->reset();
    _timerCreateTexture->start();
}

void TextureManager::stopCreateTimer()
{
    if (_timerCreateTexture) _timerCreateTexture->stop();
}

// For a queue of two compressed requests and two bitmaps, one tick starts both uploads and makes
// the first bitmap; the second bitmap waits for the next tick. With asynchronous loading off, each
// of the four takes a tick of its own.
void TextureManager::onCreateTimer(Event&)
{
    for (;;) {
        if (_pauseCreateTextures || _listCreateTexture.empty()) {
            stopCreateTimer();
            return;
        }
        // Taken off the queue before callbacks can run, since those may queue or remove requests
        // themselves.
        util::TextureCreateData request = std::move(_listCreateTexture.front());
        _listCreateTexture.pop_front();
        // The name may have been registered through addTexture while its request waited. Nothing
        // is uploaded then, though the tick is used up.
        if (isRegistered(request.nameTexture, request.isAtlas)) {
            runWaiting(request.nameTexture, true);
            return;
        }
        // An asynchronous upload does not use up the tick: the next request follows at once.
        if (request.compressed && _loadAsynkCompressedTexture) {
            if (!startAsyncUpload(std::move(request))) return;
            continue;
        }
        TexturePtr texture;
        try {
            texture = makeTexture(request);
        } catch (const std::exception&) {
            return failCreation(request.nameTexture);
        }
        applayCreateTexture(std::move(texture), request);
        return;
    }
}

// Returns false when the upload could not start; the waiting callbacks have been told by then, and
// the caller ends its tick.
bool TextureManager::startAsyncUpload(util::TextureCreateData request)
{
    const std::string name = request.nameTexture;
    auto* bytes = std::get_if<std::vector<uint8_t>>(&request.data);
    if (!bytes) {
        failCreation(name);
        return false;
    }
    auto command = std::make_shared<CommandCreateAsynkTexture>(weak_from_this(), std::move(request));
    // Entered before the upload starts, so that destroy can cancel it and isUploading can see it.
    _listAsyncCreateCommand[name] = command;
    // The bytes now live in the command's request; the parameter they came in has been moved from.
    auto& source = std::get<std::vector<uint8_t>>(command->data().data);
    try {
        gpuPlugin::textures::AdvancedTexture::fromCompressedData(
            source, 1, false, [command](TexturePtr texture) { command->execute(std::move(texture)); });
    } catch (const std::exception&) {
        _listAsyncCreateCommand.erase(name);
        failCreation(name);
        return false;
    }
    // Swapping with an empty vector gives the memory back now. clear() would keep the capacity for
    // as long as the command lives.
    std::vector<uint8_t>().swap(source);
    return true;
}

// Makes the texture within the tick, for bitmaps and for compressed data when asynchronous loading
// is off. Data of the wrong kind throws, which onCreateTimer turns into a failed creation.
TextureManager::TexturePtr TextureManager::makeTexture(util::TextureCreateData& request)
{
    if (request.compressed) {
        auto* bytes = std::get_if<std::vector<uint8_t>>(&request.data);
        if (!bytes) throw std::invalid_argument("compressed texture without bytes");
        auto texture = gpuPlugin::textures::AdvancedTexture::fromCompressedData(*bytes, 1, false);
        std::vector<uint8_t>().swap(*bytes);
        return texture;
    }
    auto* bitmap = std::get_if<std::shared_ptr<const platform::textures::BitmapData>>(&request.data);
    if (!bitmap || !*bitmap) throw std::invalid_argument("texture request without a bitmap");
    auto texture = gpuPlugin::textures::AdvancedTexture::fromBitmapData(*bitmap, false, true, 1);
    installRestoreHook(texture->root(), request.nameTexture, request.isAtlas, request.encoded);
    // The request lives on until the texture is registered and would hold its share of the decoded
    // pixels that long. The restore hook keeps only the encoded bytes or the name.
    bitmap->reset();
    return texture;
}

// runWaiting takes the name off the waiting list. While it stood there, createTexture would only
// add callbacks to it and queue nothing.
void TextureManager::failCreation(const std::string& name)
{
    ErrorLog::add("error create texture");
    // The waiting loaders learn of it, so their batch ends; a later request may try again.
    runWaiting(name, false);
}

// A name registered by other means in the meantime keeps what it has: the new texture is dropped
// and the callbacks still get true.
void TextureManager::applayCreateTexture(TexturePtr texture, util::TextureCreateData& dataTexture)
{
    const std::string name = dataTexture.nameTexture;  // the command holding the request may go next
    _listAsyncCreateCommand.erase(name);
    if (!dataTexture.isAtlas) {
        if (!isTexture(name)) addTexture(name, std::move(texture), dataTexture.priority, dataTexture.compressed);
    } else if (!isTextureAtlas(name)) {
        // A missing config goes in as empty text. A description the constructor rejects with
        // std::invalid_argument ends as a failed creation.
        AtlasPtr atlas;
        try {
            atlas =
                std::make_shared<platform::textures::TextureAtlas>(std::move(texture), dataTexture.config.value_or(""));
        } catch (const std::invalid_argument&) {
            return failCreation(name);
        }
        addTextureAtlas(name, std::move(atlas), dataTexture.priority, dataTexture.compressed);
    }
    runWaiting(name, true);
}

void TextureManager::runWaiting(const std::string& name, bool created)
{
    const auto found = _listLoadCreateTexture.find(name);
    if (found == _listLoadCreateTexture.end()) return;
    // Taken out of the map before the first call, because a callback may request or remove the
    // same name and so change the map during the loop.
    const auto callbacks = std::move(found->second);
    _listLoadCreateTexture.erase(found);
    for (const auto& callback : callbacks)
        if (callback) callback(created);
}

void TextureManager::installRestoreHook(RootTexture* root, const std::string& name, bool isAtlas,
                                        std::shared_ptr<const std::vector<uint8_t>> encoded)
{
    if (encoded) {
        // The hook is stored in root itself, so it holds a plain pointer; a shared one would keep
        // the texture alive through its own hook. This route needs neither the manager nor a file,
        // and uploads nothing if decoding fails.
        root->setOnRestore([root, encoded] {
            if (const auto bitmap = util::TextureSource::decode(*encoded)) root->uploadBitmapData(*bitmap);
        });
        return;
    }
    // A texture may outlive the manager; a restore after that does nothing.
    root->setOnRestore([weak = weak_from_this(), name, isAtlas] {
        if (const auto self = weak.lock()) self->requestRestore(name, isAtlas);
    });
}

// The registered name serves as the path to load from. An atlas's XML path is worked out from that
// name, not remembered from the first load.
void TextureManager::requestRestore(const std::string& name, bool isAtlas)
{
    const auto resource =
        isAtlas ? _resourceManager->createResource(loader::restore::RestoreLoaderFactoryTextureAtlas::ID, name,
                                                   {restoreXmlPath(name)})
                : _resourceManager->createResource(loader::restore::RestoreLoaderFactoryTexture::ID, name);
    resource->load();
}

std::string TextureManager::restoreXmlPath(const std::string& atlasName)
{
    const auto segment = atlasName.find_last_of('/');
    const auto start = segment == std::string::npos ? 0 : segment + 1;
    const auto dot = atlasName.rfind('.');
    // A dot counts only within the last segment: "ui/main.png" gives "ui/main.xml", while in
    // "v1.2/main" the dot lies before the segment, so the result is "v1.2/main.xml".
    const bool hasExtension = dot != std::string::npos && dot >= start;
    return atlasName.substr(0, hasExtension ? dot : atlasName.size()) + ".xml";
}

}  // namespace core::assets::textureManager
