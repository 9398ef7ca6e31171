/*
 * Passes a loader's report on as the resource's own "complete" or "error" and remembers the
 * outcome in flags. The flags are set before the event goes out, so listeners such as
 * LoaderResourceList read the new state.
 */
#include "core/assets/resourceManager/Resource.h"

#include "core/assets/resourceManager/loader/Loader.h"
#include "platform/net/UrlLoaderEvents.h"

namespace core::assets::resourceManager {

using loader::Loader;
using platform::events::Event;

Resource::Resource(std::shared_ptr<loader::ILoader> loader) : _loader(std::move(loader)) {}

Resource::~Resource()
{
    stopListening();
}

void Resource::stopListening()
{
    _loader->removeEventListener(Loader::COMPLETE_LOAD, this, &Resource::onCompleteLoad);
    _loader->removeEventListener(Loader::ERROR_LOAD, this, &Resource::onErrorLoad);
}

void Resource::load()
{
    if (_create) {
        // The data of the first error is not kept, so a repeated failure gets a new text made from
        // the path.
        if (_isLoaded)
            dispatchEventWith(
                _error ? Event::ERROR : Event::COMPLETE, false,
                _error ? std::any(platform::net::ErrorData{"Error: the resource had failed. Path: " + path()})
                       : std::any());
        return;
    }
    _create = true;
    // Added before load(), so a report from inside it is heard.
    _loader->addEventListener(Loader::COMPLETE_LOAD, this, &Resource::onCompleteLoad);
    _loader->addEventListener(Loader::ERROR_LOAD, this, &Resource::onErrorLoad);
    _loader->load();
}

void Resource::unload()
{
    // Comes first, so that nothing the loader sends from destroy() is taken for an outcome.
    stopListening();
    _loader->destroy();
    _create = _isLoaded = _error = false;
    dispatchEventWith(UNLOAD);
}

void Resource::onCompleteLoad(Event&)
{
    stopListening();
    _isLoaded = true;
    dispatchEventWith(Event::COMPLETE);
}

void Resource::onErrorLoad(Event& event)
{
    stopListening();
    _isLoaded = _error = true;
    dispatchEventWith(Event::ERROR, false, event.data());
}

}  // namespace core::assets::resourceManager
