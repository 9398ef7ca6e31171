/*
 * Holds the state behind texture loading: two registries, a creation queue, the uploads in flight
 * and the lookups derived from the atlases. A request leaves the queue either as a finished
 * texture or as an upload command, ends in one of the registries, and then the callbacks waiting
 * on its name run. Both registries add to one size total, which is compared with the memory limit.
 * There is no locking, so calls, timer ticks and upload completions have to come on one thread.
 */
#pragma once

#include "core/assets/textureManager/CommandCreateAsynkTexture.h"
#include "core/assets/textureManager/ITextureManagerInternal.h"
#include "core/assets/textureManager/util/CachedTexturesObject.h"
#include "core/assets/textureManager/util/TextureAtlasItem.h"
#include "core/assets/textureManager/util/TextureItem.h"

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager
namespace core::assets::resourceManager {
class IResourceManager;
}  // namespace core::assets::resourceManager
namespace platform::events {
class Event;
}  // namespace platform::events
namespace platform::runtime {
class Timer;
}  // namespace platform::runtime

namespace core::assets::textureManager {

// Textures are made from bitmaps one per tick of the creation timer, so start-up never stalls
// a frame on uploads; compressed ones (".ctex" in the name) upload asynchronously by default,
// all those queued together starting in one tick, each held as a command until its upload
// completes. Names made from bitmaps come back after a lost GPU context by reading their image
// again; compressed ones restore themselves from the bytes their texture keeps.
class TextureManager : public ITextureManagerInternal, public std::enable_shared_from_this<TextureManager> {
public:
    // onEvictionTimer steps through the priorities as consecutive integers, so an entry with a
    // value outside 1 to 3 is never evicted.
    static constexpr int PRIORITY_LOW = 1;
    static constexpr int PRIORITY_MEDIUM = 2;
    // Also the one value that puts a request at the front of the creation queue.
    static constexpr int PRIORITY_HIGH = 3;
    static constexpr int MIN_INTERVAL_CREATE_TEXTURE_MS = 16;
    // Leaves a texture just added some time to be fetched, and so counted as used, before unused
    // ones are dropped.
    static constexpr int64_t EVICTION_DELAY_MS = 2000;

    TextureManager(std::shared_ptr<resourceManager::IResourceManager> resourceManager,
                   std::shared_ptr<fileManager::IFileManager> fileManager);
    ~TextureManager() override;

    // Covers registered entries only; queued requests and uploads in flight are not in it yet.
    int64_t sizeTextures() const override { return _sizeTexture; }
    bool loadAsynkCompressedTexture() const override { return _loadAsynkCompressedTexture; }
    // Read when a tick takes a request, so a change also reaches requests already queued.
    void setLoadAsynkCompressedTexture(bool value) override { _loadAsynkCompressedTexture = value; }
    int intervalCreateTextureMS() const { return _intervalCreateTextureMS; }
    bool isUploading(const std::string& name) const { return _listAsyncCreateCommand.count(name) != 0; }
    int64_t maxGpuMemorySize() const { return _maxGpuMemorySize; }

    void initialize(int intervalCreateTextureMS, int maxGpuMemorySizeMB) override;
    void destroy() override;

    bool isTexture(const std::string& name, bool checkToCreateList = false) const override;
    TexturePtr getTexture(const std::string& name) override;
    void addTexture(const std::string& name, TexturePtr texture, int priority, bool compressed = false) override;
    ResourcePtr createTextureFromUrl(const std::string& url, bool useVersion = true) override;
    ResourcePtr createTextureFromBinary(const std::string& name, std::vector<uint8_t> bytes) override;
    void removeTexture(const std::string& name, bool force = false) override;

    bool isTextureAtlas(const std::string& name) const override;
    void addTextureAtlas(const std::string& name, AtlasPtr atlas, int priority, bool compressed = false) override;
    ResourcePtr createTextureAtlasFromUrl(const std::string& textureUrl, const std::string& xmlUrl) override;
    AtlasPtr getTextureAtlas(const std::string& name) override;
    void removeTextureAtlas(const std::string& name, bool force = false) override;

    void clearAllTextuere() override;

    TextureList& getTextures(const std::string& prefix, TextureList& result) override;
    TexturePtr getTextureInAtlas(const std::string& name) const override;

    void pauseCreateTextures(bool paused) override;

    void createTexture(const std::string& nameTexture, bool isAtlas, util::TextureCreateData::Data data,
                       std::optional<std::string> config, int priority, CreateCallback callback,
                       std::shared_ptr<const std::vector<uint8_t>> encoded = nullptr) override;
    void applayCreateTexture(TexturePtr texture, util::TextureCreateData& dataTexture) override;

    // The atlas XML a restore of that atlas goes with: the last path segment's extension
    // replaced by ".xml".
    static std::string restoreXmlPath(const std::string& atlasName);

private:
    bool isRegistered(const std::string& name, bool isAtlas) const;
    void runWaiting(const std::string& name, bool created);
    void startEvictionCountdown();
    void onEvictionTimer(platform::events::Event& event);
    void onCreateTimer(platform::events::Event& event);
    void restartCreateTimer();
    void stopCreateTimer();
    TexturePtr makeTexture(util::TextureCreateData& request);
    bool startAsyncUpload(util::TextureCreateData request);
    void installRestoreHook(platform::textures::RootTexture* root, const std::string& name, bool isAtlas,
                            std::shared_ptr<const std::vector<uint8_t>> encoded);
    void requestRestore(const std::string& name, bool isAtlas);
    void dropCachesOf(const std::string& atlasName);
    void failCreation(const std::string& name);

    // Zero until initialize runs; before that, adding anything with a size above zero starts the
    // eviction countdown.
    int64_t _maxGpuMemorySize = 0;
    // Sum of the item sizes in both registries. Code that adds or erases an entry has to change it
    // in the same step, or eviction works from a wrong total.
    int64_t _sizeTexture = 0;
    std::map<std::string, util::TextureItem> _listTexture;
    std::map<std::string, util::TextureAtlasItem> _listTextureAtlas;
    // Keyed by the prefix asked for; each entry also names the atlases it drew on, so it can be
    // dropped with them.
    std::map<std::string, util::CachedTexturesObject> _listCachedTextures;
    // Set only while a countdown runs, which is how startEvictionCountdown knows whether to
    // restart or create it.
    std::unique_ptr<platform::runtime::Timer> _timerCheckRemove;
    // The front is made next.
    std::deque<util::TextureCreateData> _listCreateTexture;
    std::unique_ptr<platform::runtime::Timer> _timerCreateTexture;
    int _intervalCreateTextureMS = 25;
    // A name stays here from its first request until runWaiting, the time of an asynchronous
    // upload included. Its presence is what keeps a second request for it out of the queue.
    std::map<std::string, std::vector<CreateCallback>> _listLoadCreateTexture;
    // Keyed by texture name, from the start of the upload until its result is applied or the start
    // fails.
    std::map<std::string, std::shared_ptr<CommandCreateAsynkTexture>> _listAsyncCreateCommand;
    bool _pauseCreateTextures = false;
    std::shared_ptr<fileManager::IFileManager> _fileManager;
    std::shared_ptr<resourceManager::IResourceManager> _resourceManager;
    bool _loadAsynkCompressedTexture = true;
    // Region name to atlas name, so that getTextureInAtlas need not search each atlas.
    std::unordered_map<std::string, std::string> _atlasNameByTextureName;
};

}  // namespace core::assets::textureManager
