#pragma once

#include "core/sounds/soundManager/ISoundManager.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace core {
class IApplicationContext;
}  // namespace core
namespace core::assets::fileManager {
class IFile;
class IFileManager;
}  // namespace core::assets::fileManager
namespace platform::audio {
class SoundFactory;
}  // namespace platform::audio

namespace core::sounds::soundManager {

class SoundRegistry;

// The sound manager's loading: it reads the sound settings into the registry, loads the initial
// batch, the numbered packs, the on-demand sounds all at once or one by one when a play asks for
// one, and hands every decoded sound to the manager to register. Sends the SoundManagerEvent
// types on the manager.
class SoundLoader {
public:
    using BatchPtr = ISoundManager::BatchPtr;
    using SoundPtr = ISoundManager::SoundPtr;

    SoundLoader(ISoundManager& manager, SoundRegistry& registry, IApplicationContext* context,
                std::shared_ptr<platform::audio::SoundFactory> factory);
    ~SoundLoader();

    // Expects the registry cleared.
    void initialize(pugi::xml_node gameSounds, const BatchPtr& externalBatchLoader,
                    std::shared_ptr<ISoundLibrary> internalLibrary);
    void loadSoundsPack(int packNumber, const BatchPtr& externalBatchLoader);
    void loadOtherSounds(const BatchPtr& externalBatchLoader);

    // A play of the name waits for its on-demand load.
    bool isWaiting(const std::string& name) const { return _waitForLoad.count(name) > 0; }
    // True when a play waited for the name; it waits no longer.
    bool endWait(const std::string& name) { return _waitForLoad.erase(name) > 0; }
    // Starts the load of an on-demand sound a play asked for; any other name is left alone.
    void loadIfOnDemand(const std::string& name);

    void destroy();

private:
    using PathMap = std::map<std::string, std::string>;

    enum class Prepared { Queued, Duplicate, Decoded, Skipped };

    void readSettings(const pugi::xml_node& root, const BatchPtr& batch, std::set<std::string>& added, int& counted);
    void addSoundsFromInternalLibrary();
    SoundPtr addSoundFromByteArray(const std::string& soundName, const std::string& soundURL);
    void checkDuplicatePaths(const std::string& path, const SoundPtr& sound);
    void registerLoaded(const PathMap& entries);
    Prepared prepareFile(const std::string& id, const std::string& path, const BatchPtr& batch,
                         std::set<std::string>& added);
    BatchPtr chooseBatch(const BatchPtr& externalBatchLoader);
    void requireInitialized() const;
    void loadOnDemand(const std::string& name);
    void finishOnDemand(const std::string& path);
    void stopListeningToLoads();
    void stopListening(const BatchPtr& batch);
    void stopListening(assets::fileManager::IFile& file);
    int takePackOf(platform::events::Event& event);
    void completeLoadBatchHandler(platform::events::Event& event);
    void errorLoadBatchHandler(platform::events::Event& event);
    void onSoundLoadProgress();
    void completeLoadPackBatchHandler(platform::events::Event& event);
    void errorLoadPackBatchHandler(platform::events::Event& event);
    void onSoundPackProgress(int packNumber);
    void completeLoadOtherBatchHandler(platform::events::Event& event);
    void errorLoadOtherBatchHandler(platform::events::Event& event);
    void onOtherSoundLoadProgress();
    void soundLoadCompleteHandler(platform::events::Event& event);
    void soundLoadErrorHandler(platform::events::Event& event);

    static constexpr int INITIAL_PACK = 1;
    static constexpr int BUILT_IN_PACK = -1;
    static constexpr int OTHER_SOUNDS = -2;  // marks the batch of loadOtherSounds

    ISoundManager& _manager;
    SoundRegistry& _registry;
    IApplicationContext* _context;
    std::shared_ptr<platform::audio::SoundFactory> _factory;
    bool _initializing = false;
    std::shared_ptr<assets::fileManager::IFileManager> _fileManager;
    std::optional<PathMap> _soundPaths = PathMap{};
    std::map<int, PathMap> _soundLoadPackPaths;
    int _currentPackLoading = 0;
    std::vector<BatchPtr> _batchLoaders;
    PathMap _duplicatePaths;
    std::shared_ptr<ISoundLibrary> _internalLibrary;
    std::map<std::string, int> _waitForLoad;
    std::map<std::string, std::vector<std::string>> _onDemandNames;  // path -> names whose play asked for it
    std::map<const void*, int> _packOfBatch;                         // a running pack batch -> its pack
};

}  // namespace core::sounds::soundManager
