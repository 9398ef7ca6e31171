/*
 * Keeps files and other resources in two maps by path and turns their separate reports into one
 * event for the whole batch. load() counts the members that have already finished, listens to the
 * rest and starts the files, then lets the manager's queue start the others. Later reports go
 * through countFinished(), and endLoad() sends the outcome once _countLoaded reaches _countLoad.
 * Members have to be added before load(), since add() refuses them while a load runs.
 */
#include "core/assets/resourceManager/BatchResourceLoader.h"

#include "core/assets/fileManager/IFile.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/base/Trace.h"
#include "platform/net/UrlLoaderEvents.h"

#include <algorithm>

namespace core::assets::resourceManager {

using core::common::logger::ErrorLog;
using platform::events::Event;

// The members may outlive the batch, which listens to them by raw pointer, so its listeners are
// taken off here.
BatchResourceLoader::~BatchResourceLoader()
{
    for (auto* members : {&_batchFiles, &_batchTextures})
        for (auto& [_, member] : *members) stopListening(*member);
}

bool BatchResourceLoader::holds(const std::string& path) const
{
    // A path is unique over both maps, so a file and a texture cannot share one.
    return _batchFiles.count(path) > 0 || _batchTextures.count(path) > 0;
}

void BatchResourceLoader::add(const std::shared_ptr<IResource>& resource)
{
    const std::string& path = resource->path();
    platform::base::trace(path);
    if (holds(path)) {
        ErrorLog::add("The file has already been added");
        return;
    }
    // A member added now would raise _countLoad without being started or listened to, and the load
    // could not end.
    if (_isLoading) {
        ErrorLog::add("The loading process is not completed");
        return;
    }
    ++_countLoad;
    auto& members = std::dynamic_pointer_cast<fileManager::IFile>(resource) ? _batchFiles : _batchTextures;
    members[path] = resource;
}

void BatchResourceLoader::load()
{
    // Keeps the batch alive if a listener drops the last reference during an event; null, without
    // a throw, when no shared_ptr owns it.
    const auto self = weak_from_this().lock();
    if (isLoaded()) {
        // Nothing is left to wait for; a member that failed makes it an "error".
        for (auto* members : {&_batchFiles, &_batchTextures})
            for (auto& [_, member] : *members)
                if (member->hasFailed()) recordFailure(member);
        if (_errorLoadedResources.empty())
            dispatchEventWith(Event::COMPLETE);
        else
            dispatchEventWith(Event::ERROR, false, platform::net::ErrorData{"Error: a member of the batch failed"});
        return;
    }
    if (_isLoading) return;
    _isLoading = true;

    // Files are started here; the other members start through the manager's queue.
    auto take = [this](const Members& members, bool start) {
        // Walks a copy, because a member may report inside load() and a listener may then call
        // destroy(), which clears the map.
        for (auto& [_, member] : Members(members)) {
            if (finished(*member)) {
                ++_countLoaded;
                if (member->hasFailed()) recordFailure(member);
            } else {
                // Listening comes first, so an outcome reported inside load() is not missed.
                listen(*member);
                if (start) member->load();
            }
        }
    };
    take(_batchFiles, true);
    take(_batchTextures, false);
    _rm.initiateQueueLoading();
}

void BatchResourceLoader::listen(IResource& member)
{
    member.addEventListener(Event::COMPLETE, this, &BatchResourceLoader::onMemberComplete);
    member.addEventListener(Event::ERROR, this, &BatchResourceLoader::onMemberError);
}

void BatchResourceLoader::stopListening(IResource& member)
{
    member.removeEventListener(Event::COMPLETE, this, &BatchResourceLoader::onMemberComplete);
    member.removeEventListener(Event::ERROR, this, &BatchResourceLoader::onMemberError);
}

void BatchResourceLoader::recordFailure(const std::shared_ptr<IResource>& member)
{
    // A member that failed is met again on a later load, so it is listed only once.
    if (std::find(_errorLoadedResources.begin(), _errorLoadedResources.end(), member) == _errorLoadedResources.end())
        _errorLoadedResources.push_back(member);
}

void BatchResourceLoader::onMemberComplete(Event& event)
{
    countFinished(event, false);
}

void BatchResourceLoader::onMemberError(Event& event)
{
    countFinished(event, true);
}

void BatchResourceLoader::countFinished(Event& event, bool failed)
{
    std::shared_ptr<IResource> member;
    // The event's target is compared by address as an EventDispatcher; a target outside the batch
    // is ignored.
    for (auto* members : {&_batchFiles, &_batchTextures})
        for (auto& [_, candidate] : *members)
            if (static_cast<platform::events::EventDispatcher*>(candidate.get()) == event.target()) member = candidate;
    if (!member) return;
    // With three members, one of them finished beforehand, _countLoaded starts at 1 and two
    // reports bring it to 3, which ends the load.
    ++_countLoaded;
    stopListening(*member);
    if (failed) {
        recordFailure(member);
        const auto* error = event.data<platform::net::ErrorData>();
        if (error && _firstFailure.empty()) _firstFailure = error->text;
    }
    if (_countLoaded == _countLoad) endLoad();
}

void BatchResourceLoader::endLoad()
{
    const auto self = weak_from_this().lock();
    for (auto* members : {&_batchFiles, &_batchTextures})
        for (auto& [_, member] : *members) stopListening(*member);
    _isLoading = false;
    if (!_errorLoadedResources.empty()) {
        dispatchEventWith(Event::ERROR, false, platform::net::ErrorData{"Error: a member of the batch failed"});
    } else {
        dispatchEventWith(Event::COMPLETE);
        _isLoaded = true;
    }
    // Reset only after the event, so a listener still reads a progress() of 3 / 3 = 1 for three
    // members.
    _countLoaded = 0;
}

bool BatchResourceLoader::isLoaded() const
{
    // Without this check the maps emptied by destroy() would count as finished.
    if (_destroyed) return false;
    auto allFinished = [](const Members& members) {
        return std::all_of(members.begin(), members.end(), [](const auto& entry) { return finished(*entry.second); });
    };
    return allFinished(_batchFiles) && allFinished(_batchTextures);
}

double BatchResourceLoader::progress() const
{
    if (_isLoaded) return 1;
    if (_countLoad == 0) return 0;
    return static_cast<double>(_countLoaded) / static_cast<double>(_countLoad);
}

std::shared_ptr<IResource> BatchResourceLoader::getResourceLoadeded(const std::string& path) const
{
    for (const auto* members : {&_batchFiles, &_batchTextures})
        if (auto found = members->find(path); found != members->end()) return found->second;
    return nullptr;
}

void BatchResourceLoader::destroy()
{
    const auto self = weak_from_this().lock();
    for (auto* members : {&_batchFiles, &_batchTextures}) {
        // Walks a copy and stops listening first, because unload() sends an event whose listeners
        // may touch the batch.
        for (auto& [_, member] : Members(*members)) {
            stopListening(*member);
            member->unload();
        }
        members->clear();
    }
    _destroyed = true;
}

}  // namespace core::assets::resourceManager
