/*
 * Watches resources that the manager creates and queues, and reports for them together. The add
 * methods only collect what the manager returns; load() first checks for outcomes already reached
 * and otherwise listens to every resource. From then on a "complete" makes it check the whole list
 * again, while the first "error" ends the watch through fail().
 */
#include "core/assets/resourceManager/LoaderResourceList.h"

#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/net/UrlLoaderEvents.h"

#include <algorithm>

namespace core::assets::resourceManager {

using platform::events::Event;

LoaderResourceList::~LoaderResourceList()
{
    stopListening();
}

void LoaderResourceList::addStringFile(const std::string& path)
{
    _listcreateResource.push_back(_resourceManager.createStringFile(path));
}

void LoaderResourceList::addImageFile(const std::string& path)
{
    _listcreateResource.push_back(_resourceManager.createImageFile(path));
}

void LoaderResourceList::addBinaryFile(const std::string& path)
{
    _listcreateResource.push_back(_resourceManager.createBinaryFile(path));
}

void LoaderResourceList::addResource(const std::string& id, const std::string& path, std::vector<std::any> args)
{
    _listcreateResource.push_back(_resourceManager.createResource(id, path, std::move(args)));
}

bool LoaderResourceList::allFinished() const
{
    // isLoaded() of a Resource is true after a failure too, so load() looks for failures before it
    // asks this. An empty list counts as finished.
    return std::all_of(_listcreateResource.begin(), _listcreateResource.end(),
                       [](const auto& resource) { return resource->isLoaded(); });
}

void LoaderResourceList::load()
{
    if (_load) return;
    _load = true;
    // Holds the list alive until load() returns, as a listener may drop the last reference.
    const auto self = weak_from_this().lock();
    // A resource that failed before counts as the list's failure, never as its completion.
    auto failed = std::find_if(_listcreateResource.begin(), _listcreateResource.end(),
                               [](const auto& resource) { return resource->hasFailed(); });
    if (failed != _listcreateResource.end()) {
        fail(platform::net::ErrorData{"Error: a resource had failed. Path: " + (*failed)->path()});
        return;
    }
    if (allFinished()) {
        dispatchEventWith(Event::COMPLETE);
        return;
    }
    for (const auto& resource : _listcreateResource) {
        resource->addEventListener(Event::COMPLETE, this, &LoaderResourceList::onResourceComplete);
        resource->addEventListener(Event::ERROR, this, &LoaderResourceList::onResourceError);
    }
}

void LoaderResourceList::stopListening()
{
    for (const auto& resource : _listcreateResource) {
        resource->removeEventListener(Event::COMPLETE, this, &LoaderResourceList::onResourceComplete);
        resource->removeEventListener(Event::ERROR, this, &LoaderResourceList::onResourceError);
    }
}

void LoaderResourceList::onResourceComplete(Event&)
{
    // A Resource is marked loaded before it sends its event, so the last one counts here; of three
    // still loading, the first two events return.
    if (!allFinished()) return;
    const auto self = weak_from_this().lock();
    stopListening();
    dispatchEventWith(Event::COMPLETE);
}

void LoaderResourceList::onResourceError(Event& event)
{
    fail(event.data());
}

void LoaderResourceList::fail(const std::any& error)
{
    const auto self = weak_from_this().lock();
    stopListening();
    // From here getResource() finds nothing, and allFinished() is true for the empty list, so
    // _failed must keep isLoaded() false. The listeners come off earlier because stopListening()
    // walks this list.
    _listcreateResource.clear();
    _failed = true;
    dispatchEventWith(Event::ERROR, false, error);
}

bool LoaderResourceList::isLoaded() const
{
    return !_failed && allFinished();
}

std::shared_ptr<IResource> LoaderResourceList::getResource(const std::string& path) const
{
    // Ids are not compared: of two resources with the same path, the one added first is returned.
    auto found = std::find_if(_listcreateResource.begin(), _listcreateResource.end(),
                              [&path](const auto& resource) { return resource->path() == path; });
    if (found == _listcreateResource.end()) {
        core::common::logger::ErrorLog::add("this path not founded");
        return nullptr;
    }
    return *found;
}

}  // namespace core::assets::resourceManager
