/*
 * Declares a start-up loader that advances through events: batch results, action ends and timer
 * ticks each come in through a handler that takes a platform Event, and Stage records which step
 * is under way. The constructor takes the context and the list of actions. Callers follow the run
 * through the events of the base interface and read the view, the merged parameters and the
 * failures from the getters.
 */
#pragma once

#include "core/app/preloader/IApplicationPreloadManager.h"
#include "core/app/preloader/IApplicationPreloaderAction.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace core {
class IApplicationContext;
}  // namespace core
namespace core::animation::skeletal {
class ISkeletalAnimationManager;
}  // namespace core::animation::skeletal
namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager
namespace core::assets::resourceManager {
class BatchResourceLoader;
class IResource;
class IResourceManager;
}  // namespace core::assets::resourceManager
namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace platform::events {
class Event;
}  // namespace platform::events
namespace platform::runtime {
class Timer;
}  // namespace platform::runtime

namespace core::app::preloader {

// Loads the shared manifest and what it lists, then the platform manifest and what it lists,
// then runs the actions one after another. The bar fills to 1 - W while the assets load (W the
// actions' weights, at most 1) and by each action's weight as it ends, failed or not. A failed
// manifest or asset batch ends the preloading with "error"; nothing follows it.
class ApplicationPreloadManager : public IApplicationPreloadManager {
public:
    // Both folders end in a slash, so a relative path is appended as it is: this one plus
    // ASSETS_CONFIG_FILE gives assets/config/assets.xml.
    static inline const std::string ASSETS_FOLDER = "assets/";
    static inline const std::string PLATFORM_SPECIFIC_ASSETS_ROOT_FOLDER = "assetsPlatformSpecific/";
    static inline const std::string ASSETS_CONFIG_FILE = "config/assets.xml";
    static inline const std::string SUBST_TEXTURES_SUBFOLDER_INDEX = "{r}";
    static constexpr double CONTEXT_INNITIALIZATION_PROGRESS_PART = 0.1;
    static constexpr double LOAD_ASSETS_PROGRESS_PART = 0.9;
    static constexpr double PROGRESS_TIMER_MS = 16;

    using ActionList = std::vector<std::shared_ptr<IApplicationPreloaderAction>>;

    ApplicationPreloadManager(std::shared_ptr<IApplicationContext> context, ActionList actions = {});
    // Must be defined where Timer is a complete type, because _timer is a unique_ptr to a class
    // that is only forward-declared here.
    ~ApplicationPreloadManager() override;

    void initialize() override;
    std::shared_ptr<IApplicationPreloaderView> getView() const override { return _preloaderView; }
    void destroy() override;
    std::shared_ptr<modules::ModuleParameters> afterPartyParams() const override { return _afterPartyParams; }
    // Refers to the member itself, so the list must be copied if it is to outlive the manager.
    const std::vector<std::string>& failedActions() const override { return _failedActions; }
    double summaryActionsLoadingWeight() const { return _summaryActionsLoadingWeight; }

protected:
    // A subclass may supply its own view. Called from this class's constructor, it would not reach
    // the override.
    virtual std::shared_ptr<IApplicationPreloaderView> createView();

private:
    // Listed in the order of the run. The loading stages share one pair of batch handlers, so the
    // current value is needed to tell which load has ended.
    enum class Stage { SharedManifest, SharedAssets, PlatformManifest, PlatformAssets, Actions, Done };
    using Members = std::vector<std::pair<std::shared_ptr<assets::resourceManager::IResource>, std::string>>;

    void loadManifest(const std::string& folder);
    void loadAssets(const std::string& folder);
    void addEntries(const std::string& manifestText);
    void addMember(std::shared_ptr<assets::resourceManager::IResource> resource, const std::string& path);
    void startBatch();
    void onBatchComplete(platform::events::Event& event);
    void onBatchError(platform::events::Event& event);
    void stopBatch();
    void fail(const std::string& trace, const std::string& reason, std::vector<std::string> paths);
    void endLoading();
    void nextAction();
    void onActionEnded(platform::events::Event& event);
    void finish();
    void onTimer(platform::events::Event& event);
    void reportProgress(double value);
    std::string substitute(std::string value) const;
    int64_t now() const;

    std::shared_ptr<IApplicationContext> _context;
    ActionList _actions;
    // Stands before the first action, so one step forward gives index 0. Cast before comparing
    // with _actions.size(): as an unsigned number, -1 becomes a huge value.
    int _currentActionIdx = -1;
    // With actions weighing 0.1 and 0.2 this is 0.3, so the assets fill the bar to 0.7 and the
    // actions take it to 0.8 and then 1.
    double _summaryActionsLoadingWeight = 0;
    double _preloadingProgressValue = 0;
    double _batchProgressValue = 0;
    Stage _stage = Stage::SharedManifest;
    std::string _folder;
    std::shared_ptr<assets::resourceManager::BatchResourceLoader> _batchLoader;
    Members _members;
    std::unique_ptr<platform::runtime::Timer> _timer;
    std::shared_ptr<modules::ModuleParameters> _afterPartyParams;
    std::vector<std::string> _failedActions;
    std::shared_ptr<IApplicationPreloaderView> _preloaderView;
    std::shared_ptr<assets::fileManager::IFileManager> _fm;
    std::shared_ptr<assets::textureManager::ITextureManager> _tm;
    std::shared_ptr<assets::resourceManager::IResourceManager> _rm;
    std::shared_ptr<animation::skeletal::ISkeletalAnimationManager> _skeletal;
    int64_t _initializationTime = 0;
    int64_t _time = 0;
};

}  // namespace core::app::preloader
