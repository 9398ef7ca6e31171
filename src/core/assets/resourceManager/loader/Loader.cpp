/*
 * Runs the life cycle shared by the loaders: load() checks for an earlier destroy, then hands over
 * to startLoading(), whose outcome goes out as an event.
 */
#include "core/assets/resourceManager/loader/Loader.h"

#include "platform/base/Error.h"
#include "platform/net/UrlLoaderEvents.h"

namespace core::assets::resourceManager::loader {

Loader::Loader(std::shared_ptr<fileManager::IFileManager> files, std::string resourceId, std::string path)
    : _fileManager(std::move(files)), _resourceId(std::move(resourceId)), _path(std::move(path))
{}

void Loader::load()
{
    if (_released) {
        loadError("Error: the loader was destroyed. Path: " + _path);
        return;
    }
    startLoading();
}

void Loader::destroy()
{
    // Takes release()'s answer, so a loader that returns false can still load after destroy().
    _released = release();
}

void Loader::startLoading()
{
    throw platform::base::Error("Error: must be overridden");
}

void Loader::loadComplete()
{
    // Set before the dispatch, so listeners already read a progress of 1.
    _progress = 1;
    dispatchEventWith(COMPLETE_LOAD);
}

void Loader::loadError(const std::string& text)
{
    dispatchEventWith(ERROR_LOAD, false, platform::net::ErrorData{text});
}

}  // namespace core::assets::resourceManager::loader
