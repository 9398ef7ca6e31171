/*
 * Loads the app's assets, then runs the preloader actions one after another, reporting progress
 * throughout. Two folders are handled in turn, the shared one and the platform-specific one, each
 * first as a manifest and then as the batch of files it lists. _stage records which step is under
 * way, and the batch handlers use it to pick the next step or the error to report. A failed batch
 * or manifest ends the run with "error", while a failed action is only recorded. Once the actions
 * are through, "complete" is sent.
 */
#include "core/app/preloader/ApplicationPreloadManager.h"

#include "core/IApplicationContext.h"
#include "core/animation/skeletal/ISkeletalAnimationManager.h"
#include "core/app/Application.h"
#include "core/app/preloader/ApplicationPreloaderActionEvent.h"
#include "core/app/preloader/ApplicationPreloaderView.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/common/logger/Logger.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Timer.h"

#include <pugixml.hpp>

#include <algorithm>

namespace core::app::preloader {

using common::logger::Logger;
using platform::events::Event;

namespace {
const std::string TRACE_PREFIX = "ApplicationPreloadManager :: ";
}  // namespace

ApplicationPreloadManager::ApplicationPreloadManager(std::shared_ptr<IApplicationContext> context, ActionList actions)
    : _context(std::move(context)), _actions(std::move(actions))
{
    // Later loops call into each action unchecked, so null entries must go first.
    std::erase(_actions, nullptr);
    _preloaderView = createView();
    for (const auto& action : _actions) _summaryActionsLoadingWeight += action->getProgressWeight();
    // Actions own the last part of the bar: weights 0.2 and 0.1 leave 0 to 0.7 for the assets. The
    // cap keeps the assets' share from going negative.
    _summaryActionsLoadingWeight = std::min(_summaryActionsLoadingWeight, 1.0);
}

ApplicationPreloadManager::~ApplicationPreloadManager()
{
    destroy();
}

std::shared_ptr<IApplicationPreloaderView> ApplicationPreloadManager::createView()
{
    return std::make_shared<ApplicationPreloaderView>();
}

int64_t ApplicationPreloadManager::now() const
{
    return platform::runtime::Scheduler::current().now();
}

void ApplicationPreloadManager::initialize()
{
    // Needs a value before the first report, which logs the time since _time.
    _time = now();
    reportProgress(0);
    _initializationTime = now();
    _fm = _context->getRealization<assets::fileManager::IFileManager>();
    _tm = _context->getRealization<assets::textureManager::ITextureManager>();
    _rm = _context->getRealization<assets::resourceManager::IResourceManager>();
    _skeletal = _context->getRealization<animation::skeletal::ISkeletalAnimationManager>();
    // Only these two are required. Without a texture or skeletal manager, the manifest entries
    // that need one are skipped in addEntries.
    if (!_fm || !_rm) {
        fail("onErrorNoManagers", "no file or resource manager", {});
        return;
    }
    if (_tm) _tm->pauseCreateTextures(false);
    // Created here but started only in loadAssets, so manifest loading reports no timed progress.
    _timer = std::make_unique<platform::runtime::Timer>(PROGRESS_TIMER_MS);
    _timer->addEventListener(platform::runtime::Timer::TIMER, this, &ApplicationPreloadManager::onTimer);
    _stage = Stage::SharedManifest;
    loadManifest(ASSETS_FOLDER);
}

std::string ApplicationPreloadManager::substitute(std::string value) const
{
    // Only the first marker in the value is replaced; text without one comes back unchanged. With
    // no view the folder "1" is used.
    const auto at = value.find(SUBST_TEXTURES_SUBFOLDER_INDEX);
    if (at == std::string::npos) return value;
    const auto* view = Application::view().get();
    return value.replace(at, SUBST_TEXTURES_SUBFOLDER_INDEX.size(), view ? view->scaleFactorPathName() : "1");
}

void ApplicationPreloadManager::loadManifest(const std::string& folder)
{
    _folder = folder;
    _members.clear();
    _batchLoader = std::make_shared<assets::resourceManager::BatchResourceLoader>(*_rm);
    const std::string path = folder + ASSETS_CONFIG_FILE;
    // The manifest is loaded as a batch of one, so its completion and errors arrive through the
    // same handlers as the assets; loadAssets then fetches it from the file manager by the same
    // path.
    addMember(_fm->createFileFromFileInfo(_fm->createFileInfo(path)), path);
    startBatch();
}

void ApplicationPreloadManager::loadAssets(const std::string& folder)
{
    _timer->start();
    const std::string manifestPath = folder + ASSETS_CONFIG_FILE;
    Logger::log("folder=" + manifestPath);
    _members.clear();
    // onTimer drops values that are not above this one, so each asset batch starts from zero.
    _batchProgressValue = 0;
    _batchLoader = std::make_shared<assets::resourceManager::BatchResourceLoader>(*_rm);
    auto file = _fm->getFile(manifestPath);
    const std::string* text = file ? file->contentAs<std::string>() : nullptr;
    try {
        // Thrown so that a manifest without text takes the same way out as one that does not
        // parse.
        if (!text) throw std::runtime_error("no text");
        addEntries(*text);
    } catch (const std::exception& e) {
        _timer->stop();
        fail("onErrorParseAssetsConfig", "the manifest is not well-formed XML (" + std::string(e.what()) + ")",
             {manifestPath});
        return;
    }
    startBatch();
}

// One resource per child whose type is known; the element's name does not matter.
void ApplicationPreloadManager::addEntries(const std::string& manifestText)
{
    pugi::xml_document document;
    const auto parsed = document.load_string(manifestText.c_str());
    // Caught in loadAssets, which stops the timer and reports the manifest's path.
    if (!parsed) throw std::runtime_error(parsed.description());
    for (const auto& entry : document.document_element().children()) {
        if (entry.type() != pugi::node_element) continue;
        // A missing attribute reads as an empty string, so an entry without a type matches no
        // branch and is passed over.
        const std::string type = entry.attribute("type").as_string();
        const auto attribute = [&](const char* name) { return substitute(entry.attribute(name).as_string()); };
        if (type == "file") {
            const std::string path = attribute("path");
            addMember(_fm->createFileFromFileInfo(_fm->createFileInfo(path)), path);
        } else if (type == "font") {
            const std::string path = attribute("config");
            addMember(_fm->createFileFromFileInfo(_fm->createFileInfo(path)), path);
        } else if (type == "texture" && _tm) {
            const std::string image = attribute("image");
            // The path kept beside a resource is only for error reports; an atlas or an animation
            // is named there by its image, although it also has a config file.
            addMember(_tm->createTextureAtlasFromUrl(image, attribute("config")), image);
        } else if (type == "animation" && _skeletal) {
            const std::string image = attribute("image");
            addMember(
                _skeletal->createLibraryFromUrls(attribute("name"), image, attribute("config"), attribute("skeleton")),
                image);
        }
    }
}

void ApplicationPreloadManager::addMember(std::shared_ptr<assets::resourceManager::IResource> resource,
                                          const std::string& path)
{
    // A resource that could not be created is neither loaded nor listed among the failures.
    if (!resource) return;
    _batchLoader->add(resource);
    _members.emplace_back(std::move(resource), path);
}

void ApplicationPreloadManager::startBatch()
{
    // The local copy keeps the loader alive during load(): a batch that completes inside the call
    // starts the next stage, which replaces _batchLoader.
    auto batch = _batchLoader;
    // Listeners go on before load(), so that an immediate result is heard.
    batch->addEventListener(Event::COMPLETE, this, &ApplicationPreloadManager::onBatchComplete);
    batch->addEventListener(Event::ERROR, this, &ApplicationPreloadManager::onBatchError);
    batch->load();
}

// Detaches the handlers but keeps the loader, since onBatchError still reads the failure text from
// it.
void ApplicationPreloadManager::stopBatch()
{
    if (!_batchLoader) return;
    _batchLoader->removeEventListener(Event::COMPLETE, this, &ApplicationPreloadManager::onBatchComplete);
    _batchLoader->removeEventListener(Event::ERROR, this, &ApplicationPreloadManager::onBatchError);
}

void ApplicationPreloadManager::onBatchComplete(Event&)
{
    // Must come before the next stage starts, as that one puts a new loader in _batchLoader and
    // the old one could no longer be reached.
    stopBatch();
    switch (_stage) {
    case Stage::SharedManifest:
        Logger::log(TRACE_PREFIX + "onCompleteLoadAssetsConfig");
        // The stage moves on before the load call, because the new batch may finish inside it and
        // come back to this switch.
        _stage = Stage::SharedAssets;
        loadAssets(ASSETS_FOLDER);
        break;
    case Stage::SharedAssets:
        Logger::log(TRACE_PREFIX + "onCompleteAssetBatchLoad");
        _timer->stop();
        _stage = Stage::PlatformManifest;
        loadManifest(PLATFORM_SPECIFIC_ASSETS_ROOT_FOLDER);
        break;
    case Stage::PlatformManifest:
        Logger::log(TRACE_PREFIX + "onCompleteLoadPlatformSpecificAssetsConfig");
        _stage = Stage::PlatformAssets;
        loadAssets(PLATFORM_SPECIFIC_ASSETS_ROOT_FOLDER);
        break;
    case Stage::PlatformAssets:
        Logger::log(TRACE_PREFIX + "onCompletePlatformSpecificAssetBatchLoad");
        endLoading();
        break;
    default: break;
    }
}

void ApplicationPreloadManager::onBatchError(Event&)
{
    stopBatch();
    std::vector<std::string> failed;
    // Members that did not get loaded count as failed too, so the list may hold more than the file
    // that caused the error.
    for (const auto& [member, path] : _members)
        if (member->hasFailed() || !member->isLoaded()) failed.push_back(path);
    if (_timer) _timer->stop();
    // What is wrong with the file, as its loader said: missing, not a regular file, too large.
    const std::string& why = _batchLoader->firstFailure();
    const std::string detail = why.empty() ? "" : " (" + why + ")";
    switch (_stage) {
    case Stage::SharedManifest:
        fail("onErrorLoadAssetsConfig", "cannot load the manifest" + detail, std::move(failed));
        break;
    case Stage::SharedAssets: fail("onErrorAssetBatchLoad", "cannot load" + detail, std::move(failed)); break;
    case Stage::PlatformManifest:
        fail("onErrorLoadPlatformSpecificAssetsConfig", "cannot load the manifest" + detail, std::move(failed));
        break;
    case Stage::PlatformAssets:
        fail("onErrorPlatformSpecificAssetBatchLoad", "cannot load" + detail, std::move(failed));
        break;
    default: break;
    }
}

// Every file a stage lists is needed later, so a failed stage ends the preloading: the shell
// hears "error" and reports it rather than leave the progress screen standing.
void ApplicationPreloadManager::fail(const std::string& trace, const std::string& reason,
                                     std::vector<std::string> paths)
{
    Logger::log(TRACE_PREFIX + trace);
    // Set before the dispatch, so listeners of "error" find the manager already finished.
    _stage = Stage::Done;
    PreloadError error{reason, std::move(paths)};
    dispatchEventWith(Event::ERROR, false, error);
}

void ApplicationPreloadManager::onTimer(Event&)
{
    if (!_batchLoader) return;
    const double p = _batchLoader->progress();
    // Each asset batch fills half of the loading part: halfway through the platform batch, (1 +
    // 0.5) / 2 gives 0.75 of it. The whole is then scaled by the share the actions leave, 0.7 if
    // they weigh 0.3.
    const int k = _stage == Stage::PlatformAssets ? 1 : 0;
    const double value = (1 - _summaryActionsLoadingWeight) *
                         (CONTEXT_INNITIALIZATION_PROGRESS_PART + LOAD_ASSETS_PROGRESS_PART * (k + p) / 2);
    // Keeps the bar from moving back and leaves out repeated reports when nothing has advanced.
    if (value <= _batchProgressValue) return;
    _batchProgressValue = value;
    reportProgress(value);
}

void ApplicationPreloadManager::endLoading()
{
    _timer->stop();
    _stage = Stage::Actions;
    // Sets the bar to the exact end of the assets' share, whatever the last timer tick showed; the
    // actions add their weights from here.
    _preloadingProgressValue = 1 - _summaryActionsLoadingWeight;
    reportProgress(_preloadingProgressValue);
    nextAction();
}

void ApplicationPreloadManager::nextAction()
{
    // Moves on before anything else, so the index names the running action when its end event
    // arrives.
    ++_currentActionIdx;
    if (_currentActionIdx >= int(_actions.size())) {
        finish();
        return;
    }
    auto action = _actions[_currentActionIdx];
    // Both outcomes lead to one handler, and both listeners are in place before execute(). An
    // action that ends inside execute() re-enters this method through onActionEnded, so no work
    // may follow that call.
    action->addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, this,
                             &ApplicationPreloadManager::onActionEnded);
    action->addEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, this,
                             &ApplicationPreloadManager::onActionEnded);
    action->execute(_context);
}

void ApplicationPreloadManager::onActionEnded(Event& event)
{
    auto* ended = dynamic_cast<ApplicationPreloaderActionEvent*>(&event);
    if (!ended || !ended->action() || _currentActionIdx < 0 || _currentActionIdx >= int(_actions.size())) return;
    auto action = _actions[_currentActionIdx];
    // Only the running action may advance the queue; an event naming another one is ignored.
    if (ended->action() != action.get()) return;
    // The action objects are shared with whoever supplied the list, so no listener of this manager
    // may stay on them, and a repeated end event must not advance the queue twice.
    action->removeEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, this,
                                &ApplicationPreloadManager::onActionEnded);
    action->removeEventListener(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, this,
                                &ApplicationPreloadManager::onActionEnded);
    // A failure does not stop the queue: the reason is kept, any results are still merged, and the
    // weight counts as done.
    if (event.type() == ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED) {
        Logger::log("-- preloader action failed" + action->getId());
        _failedActions.push_back(action->getId() + ": " + action->failureReason());
    }
    // Exists once the first action has ended, even if no action returns results; with no actions
    // at all it is not created here.
    if (!_afterPartyParams) _afterPartyParams = std::make_shared<modules::ModuleParameters>();
    if (auto results = action->afterPartyParams())
        for (const auto& key : results->keys()) _afterPartyParams->set(key, *results->find(key));
    // With weights 0.2 and 0.1 the bar goes from 0.7 to 0.9 and then to 1.
    _preloadingProgressValue += action->getProgressWeight();
    reportProgress(_preloadingProgressValue);
    nextAction();
}

void ApplicationPreloadManager::finish()
{
    _stage = Stage::Done;
    Logger::log("total initialization time " + std::to_string(now() - _initializationTime));
    // Reports a full bar explicitly, since summed fractional weights may miss 1 by rounding and an
    // empty action list adds none.
    reportProgress(1);
    dispatchEventWith(Event::COMPLETE);
}

void ApplicationPreloadManager::reportProgress(double value)
{
    // One clock reading serves both the log and the new _time, so the logged intervals join
    // without gaps.
    const int64_t at = now();
    Logger::log("progress", value, "time", at - _time);
    _time = at;
    // The view is updated first, then listeners get the value together with its maximum of 1.
    if (_preloaderView) _preloaderView->progress(value);
    dispatchEventWith(PROGRESS, false, ProgressData{value, 1});
}

// Can be called more than once, as the destructor calls it again: the timer and the loader are
// tested for null. Listeners come off before their senders are let go. The collected action
// results are dropped as well, so they must be fetched before this.
void ApplicationPreloadManager::destroy()
{
    if (_timer) {
        _timer->stop();
        _timer->removeEventListener(platform::runtime::Timer::TIMER, this, &ApplicationPreloadManager::onTimer);
        _timer.reset();
    }
    stopBatch();
    _batchLoader.reset();
    _members.clear();
    _context.reset();
    _fm.reset();
    _tm.reset();
    _rm.reset();
    _skeletal.reset();
    _afterPartyParams.reset();
}

}  // namespace core::app::preloader
