/*
 * Makes resources from ids and paths and limits how many load at once. A loader factory builds the
 * loader, queue() has a resource factory wrap it, and the result takes a place in _loadingQueue or
 * waits in _pendingQueue. initiateQueueLoading() starts the placed resources; one that finishes
 * gives up its place, and onResourceFinished() admits and starts the next one waiting. While a
 * pass over the loading queue runs, _passDepth is above zero and places are set to null instead of
 * erased. initialize() has to come first, as it sets up the built-in factories and the fallback
 * wrapper.
 */
#include "core/assets/resourceManager/ResourceManager.h"

#include "core/assets/resourceManager/LoaderResourceList.h"
#include "core/assets/resourceManager/factory/IUnversionedLoaderFactory.h"
#include "core/assets/resourceManager/factory/LoaderFactoryBinary.h"
#include "core/assets/resourceManager/factory/LoaderFactoryImage.h"
#include "core/assets/resourceManager/factory/LoaderFactoryString.h"
#include "core/assets/resourceManager/factory/ResourceFactoryBase.h"
#include "core/assets/resourceManager/factory/ResourceFactoryBinary.h"
#include "core/assets/resourceManager/factory/ResourceFactoryImage.h"
#include "core/assets/resourceManager/factory/ResourceFactoryString.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/base/Error.h"

#include <algorithm>

namespace core::assets::resourceManager {

using namespace factory;
using platform::events::Event;

namespace {
const std::string NO_FACTORY = "type factoryLoader not registered";

// Targets are compared as EventDispatcher addresses; places emptied during a pass are null and are
// skipped.
template <typename Queue>
auto findByIdentity(Queue& queue, const platform::events::EventDispatcher* target)
{
    return std::find_if(queue.begin(), queue.end(), [target](const auto& resource) {
        return resource && static_cast<const platform::events::EventDispatcher*>(resource.get()) == target;
    });
}
}  // namespace

ResourceManager::ResourceManager(std::shared_ptr<fileManager::IFileManager> fileManager)
    : _fileManager(std::move(fileManager))
{}

ResourceManager::~ResourceManager()
{
    // Resources can outlive the manager, so its listeners must come off those still queued.
    destroy();
}

void ResourceManager::initialize()
{
    // Calling it again drops everything queued and every factory registered before, so further
    // factories have to be registered after it.
    destroy();
    _resourceFactoryBase = std::make_shared<ResourceFactoryBase>();
    registeredFactory(LoaderFactoryString::ID, std::make_shared<LoaderFactoryString>(_fileManager),
                      std::make_shared<ResourceFactoryString>());
    registeredFactory(LoaderFactoryImage::ID, std::make_shared<LoaderFactoryImage>(_fileManager),
                      std::make_shared<ResourceFactoryImage>());
    registeredFactory(LoaderFactoryBinary::ID, std::make_shared<LoaderFactoryBinary>(_fileManager),
                      std::make_shared<ResourceFactoryBinary>());
}

void ResourceManager::destroy()
{
    // A place is null when its resource left during a pass. The resources are let go, not
    // unloaded. One that left a queue earlier lost its listeners then, so the two queues cover all
    // that remain.
    for (auto& resource : _loadingQueue)
        if (resource) stopListening(*resource);
    for (auto& resource : _pendingQueue) stopListening(*resource);
    _loadingQueue.clear();
    _pendingQueue.clear();
    _listFactoryLoader.clear();
    _listFactoryResource.clear();
}

void ResourceManager::registeredFactory(const std::string& id, std::shared_ptr<ILoaderFactory> loaderFactory,
                                        std::shared_ptr<IResourceFactory> resourceFactory)
{
    // A null loader factory stored here reads as an unregistered id in loaderFactory().
    _listFactoryLoader[id] = std::move(loaderFactory);
    if (resourceFactory)
        _listFactoryResource[id] = std::move(resourceFactory);
    else
        _listFactoryResource.erase(id);
}

std::shared_ptr<ILoaderFactory> ResourceManager::loaderFactory(const std::string& id) const
{
    auto found = _listFactoryLoader.find(id);
    return found == _listFactoryLoader.end() ? nullptr : found->second;
}

std::shared_ptr<IResource> ResourceManager::createStringFile(const std::string& path)
{
    return createNew(LoaderFactoryString::ID, path, true);
}

std::shared_ptr<IResource> ResourceManager::createImageFile(const std::string& path, bool useVersion)
{
    return createNew(LoaderFactoryImage::ID, path, useVersion);
}

std::shared_ptr<IResource> ResourceManager::createBinaryFile(const std::string& path)
{
    return createNew(LoaderFactoryBinary::ID, path, true);
}

std::shared_ptr<IResource> ResourceManager::createNew(const std::string& id, const std::string& path, bool versioned)
{
    auto factory = loaderFactory(id);
    if (!factory) {
        core::common::logger::ErrorLog::add(NO_FACTORY);
        throw platform::base::Error(NO_FACTORY);
    }
    if (versioned) return queue(factory->create(id, path, {}));
    // Unversioned creation is a separate interface that a factory may lack, hence the cast and the
    // throw.
    auto* unversioned = dynamic_cast<IUnversionedLoaderFactory*>(factory.get());
    if (!unversioned) throw platform::base::Error("the factory " + id + " makes only versioned loaders");
    return queue(unversioned->createUnversioned(id, path, {}));
}

std::shared_ptr<IResource> ResourceManager::createResource(const std::string& id, const std::string& path,
                                                           std::vector<std::any> args)
{
    auto factory = loaderFactory(id);
    // A missing factory is logged at once but throws only if no queued twin turns up below.
    if (!factory) core::common::logger::ErrorLog::add(NO_FACTORY);
    auto twin = [&](const std::shared_ptr<IResource>& resource) {
        return resource && resource->path() == path && resource->resourceId() == id;
    };
    // A twin is returned as it is and args are ignored. Finished resources have left the queues,
    // so asking for the same id and path then makes a new one.
    if (auto found = std::find_if(_loadingQueue.begin(), _loadingQueue.end(), twin); found != _loadingQueue.end())
        return *found;
    if (auto found = std::find_if(_pendingQueue.begin(), _pendingQueue.end(), twin); found != _pendingQueue.end())
        return *found;
    if (!factory) throw platform::base::Error(NO_FACTORY);
    return queue(factory->create(id, path, args));
}

std::shared_ptr<ILoaderResourceList> ResourceManager::createResourceList()
{
    return std::make_shared<LoaderResourceList>(*this);
}

std::shared_ptr<IResource> ResourceManager::queue(std::shared_ptr<loader::ILoader> loader)
{
    // The id is read here, before the loader is moved into the wrapper's create().
    auto found = _listFactoryResource.find(loader->resourceId());
    auto& wrapper = found == _listFactoryResource.end() ? _resourceFactoryBase : found->second;
    auto resource = wrapper->create(std::move(loader));
    resource->addEventListener(IResource::UNLOAD, this, &ResourceManager::onResourceUnload);
    // With ten places, the eleventh resource waits in _pendingQueue. Null places count too until
    // the pass ends.
    if (_loadingQueue.size() < MAX_LOADING_QUEUE)
        admit(resource);
    else
        _pendingQueue.push_back(resource);
    return resource;
}

void ResourceManager::admit(const std::shared_ptr<IResource>& resource)
{
    // Only takes a place; the load is started by initiateQueueLoading() or onResourceFinished().
    _loadingQueue.push_back(resource);
    resource->addEventListener(Event::COMPLETE, this, &ResourceManager::onResourceFinished);
    resource->addEventListener(Event::ERROR, this, &ResourceManager::onResourceFinished);
}

void ResourceManager::stopListening(IResource& resource)
{
    resource.removeEventListener(Event::COMPLETE, this, &ResourceManager::onResourceFinished);
    resource.removeEventListener(Event::ERROR, this, &ResourceManager::onResourceFinished);
    resource.removeEventListener(IResource::UNLOAD, this, &ResourceManager::onResourceUnload);
}

void ResourceManager::initiateQueueLoading()
{
    // Ends the pass also when a loader throws out of it, so finishes remove their places again.
    struct Pass {
        ResourceManager& manager;
        // Counts nested passes: a listener may start another one, and only the outermost removes
        // the null places.
        explicit Pass(ResourceManager& m) : manager(m) { ++manager._passDepth; }
        ~Pass()
        {
            if (--manager._passDepth == 0) std::erase(manager._loadingQueue, nullptr);
        }
    } pass(*this);
    // Fixed before the loop, because resources admitted by a finish are started there. If ten are
    // placed and the one at index 0 finishes inside its load(), its place turns null, the next
    // pending one goes to index 10 and starts at once, and the loop still visits 1 to 9.
    const size_t end = _loadingQueue.size();
    for (size_t i = 0; i < end; ++i)
        if (auto resource = _loadingQueue[i])  // a copy: loading may append and move the queue
            resource->load();
}

void ResourceManager::onResourceFinished(Event& event)
{
    auto place = findByIdentity(_loadingQueue, event.target());
    if (place != _loadingQueue.end()) {
        const auto finished = *place;  // kept alive until this handler ends
        stopListening(*finished);
        // Erasing during a pass would shift the places still to be visited, and one would be
        // skipped.
        if (_passDepth > 0)
            place->reset();
        else
            _loadingQueue.erase(place);
    }
    if (_pendingQueue.empty()) return;
    auto next = _pendingQueue.front();
    // Taken off the queue before load(), since the resource may finish inside it and call this
    // handler again, which then goes on to the one after.
    _pendingQueue.pop_front();
    admit(next);
    next->load();
}

void ResourceManager::onResourceUnload(Event& event)
{
    if (auto place = findByIdentity(_loadingQueue, event.target()); place != _loadingQueue.end()) {
        const auto unloaded = *place;
        stopListening(*unloaded);
        // As after a finish, the indices of a running pass must hold.
        if (_passDepth > 0)
            place->reset();
        else
            _loadingQueue.erase(place);
    } else if (auto waiting = findByIdentity(_pendingQueue, event.target()); waiting != _pendingQueue.end()) {
        // Keeps the resource alive while its place goes. No pass walks the pending queue by index,
        // so the place is erased at once.
        const auto unloaded = *waiting;
        stopListening(*unloaded);
        _pendingQueue.erase(waiting);
    }
}

}  // namespace core::assets::resourceManager
