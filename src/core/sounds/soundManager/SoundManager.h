#pragma once

#include "core/sounds/soundManager/ISoundManager.h"
#include "core/sounds/soundManager/Queue.h"
#include "core/sounds/soundManager/SoundChannelPolicy.h"
#include "core/sounds/soundManager/utils/Utils.h"
#include "utils/SimpleMap.h"

#include <array>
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
namespace platform::animation {
class Juggler;
}  // namespace platform::animation
namespace platform::audio {
class SoundFactory;
}  // namespace platform::audio

namespace core::sounds::soundManager {

class SoundClip;

// The game's only sound service: a registry of playable sounds filled from the sound settings,
// variants chosen per family, and the loading of settings, batches, packs and on-demand files;
// limits, stealing, mute and volume it leaves to its SoundChannelPolicy.
class SoundManager : public ISoundManager {
public:
    explicit SoundManager(IApplicationContext* context, platform::animation::Juggler* juggler = nullptr,
                          utils::RandomSource random = {},
                          std::shared_ptr<platform::audio::SoundFactory> factory = nullptr);
    ~SoundManager() override;

    void initialize(pugi::xml_node gameSounds = {}, BatchPtr externalBatchLoader = nullptr,
                    std::shared_ptr<ISoundLibrary> internalLibrary = nullptr) override;
    std::shared_ptr<ISoundClip> getSound(const std::string& name) override;
    void addSound(SoundPtr sound, std::shared_ptr<SoundClipParams> params) override;
    void removeSound(const std::string& name) override;
    int getNumSounds(int type = -1) const override;
    std::shared_ptr<ISoundClipChannel> playSound(const std::string& name, double pan = 0, double volume = -1,
                                                 int numLoops = -2, double startPosition = 0, Callback onComplete = {},
                                                 Callback onLoop = {}) override;
    void stopSound(const std::string& name) override;
    void pauseSound(const std::string& name) override;
    void resumeSound(const std::string& name) override;
    void stopAllSounds(int type = -1) override;
    void pauseAllSounds(int type = -1) override;
    void resumeAllSounds(int type = -1) override;
    void toggleSoundType(int type) override;
    void muteSoundType(int type, bool muted) override;
    bool isSoundTypeMuted(int type) const override;
    void setSoundTypeVolume(int type, double volume) override;
    double getSoundTypeVolume(int type) const override;
    void addSoundWithoutParams(SoundPtr sound, const std::string& name, double length = 0) override;
    void loadOtherSounds(BatchPtr externalBatchLoader = nullptr) override;
    void loadSoundsPack(int packNumber, BatchPtr externalBatchLoader = nullptr) override;

    void destroy();

private:
    using PathMap = std::map<std::string, std::string>;
    using ClipPtr = std::shared_ptr<ISoundClip>;

    // Registry
    bool registerClip(SoundPtr sound, const std::string& name, std::shared_ptr<SoundClipParams> params, double length);
    void addToMultiSoundsDictionary(const std::string& family, const std::string& key, ClipPtr clip);
    void createMultiSoundsQueue(const std::string& family);
    bool isFamily(const std::string& name) const;
    std::string checkIfMultiSound(const std::string& name);
    ClipPtr getSoundWarn(const std::string& name, const std::string& action) const;
    std::vector<ClipPtr> clipsByName(const std::string& name, const std::string& action) const;
    std::vector<ClipPtr> clipsOfType(int type) const;
    bool checkMaxPlaybacks(const std::string& requested);
    void forgetVariant(const std::string& name, const ClipPtr& clip);

    // Loading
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

    int _numSounds = 0;
    std::map<std::string, ClipPtr> _soundList;
    std::map<std::string, std::shared_ptr<SoundClipParams>> _soundParams;
    std::optional<PathMap> _soundPaths = PathMap{};
    std::map<int, PathMap> _soundLoadPackPaths;
    int _currentPackLoading = 0;
    SoundChannelPolicy _channelPolicy{*this};
    bool _initializing = false;
    IApplicationContext* _context;
    std::shared_ptr<assets::fileManager::IFileManager> _fileManager;
    std::vector<BatchPtr> _batchLoaders;
    std::map<std::string, ::utils::SimpleMap<ClipPtr>> _multiSoundsList;
    std::map<std::string, std::shared_ptr<SoundClipParams>> _multiSoundsParams;
    std::map<std::string, Queue> _multiSoundsListQueue;
    PathMap _duplicatePaths;
    std::shared_ptr<ISoundLibrary> _internalLibrary;
    std::map<std::string, int> _waitForLoad;

    platform::animation::Juggler& _juggler;
    utils::RandomSource _random;
    std::shared_ptr<platform::audio::SoundFactory> _factory;
    std::map<std::string, std::vector<std::string>> _onDemandNames;  // path -> names whose play asked for it
    std::map<const void*, int> _packOfBatch;                         // a running pack batch -> its pack
};

}  // namespace core::sounds::soundManager
