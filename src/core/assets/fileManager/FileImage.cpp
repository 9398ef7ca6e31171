/*
 * Fetches an image and keeps what the loader decoded as the file's content. Each load() replaces
 * the loader and registers the handlers anew, and a failed attempt simply calls load() again until
 * the shared attempt count is used up. Unloading drops both the loader and the description, after
 * which load() does nothing.
 */
#include "core/assets/fileManager/FileImage.h"

#include "core/common/logger/ErrorLog.h"

namespace core::assets::fileManager {

using platform::events::Event;
using platform::net::ErrorData;
using platform::net::ImageLoader;

FileImage::FileImage(std::shared_ptr<IFileInfo> info) : BaseFile(std::move(info)) {}

FileImage::~FileImage()
{
    stopListening();
}

void FileImage::stopListening()
{
    if (_loader) _loader->removeEventListeners();
}

void FileImage::load()
{
    if (!_file || _loading) return;
    _loading = true;
    // The previous loader is silenced before it is replaced, so it cannot report into the new
    // attempt.
    stopListening();
    _loader = std::make_unique<ImageLoader>();
    _loader->addEventListener(ImageLoader::COMPLETE, this, &FileImage::onComplete);
    _loader->addEventListener(ImageLoader::IO_ERROR, this, &FileImage::onError);
    _loader->addEventListener(ImageLoader::SECURITY_ERROR, this, &FileImage::onError);
    _loader->addEventListener(ImageLoader::PROGRESS, this, &FileImage::onProgress);
    _loader->load(requestUrl());
}

void FileImage::unload()
{
    _loading = false;
    _file.reset();
    stopListening();
    if (_loader) _loader->close();
    _loader.reset();
}

void FileImage::onComplete(Event&)
{
    _loading = false;
    stopListening();
    // State and content are set before the event, so listeners can read the bitmap at once.
    _isLoaded = true;
    _content = _loader->content();
    dispatchEventWith(Event::COMPLETE);
}

void FileImage::onError(Event& event)
{
    // Keeps the file alive to the end of the method, even if an "error" listener drops the last
    // outside reference.
    const auto self = weak_from_this().lock();
    if (retryAfterFailure()) {
        _loading = false;
        load();
        return;
    }
    // The error text and the path are read before unload(), which discards the loader and the
    // description; path() would be empty afterwards.
    const std::string text = ErrorData::textOf(event);
    core::common::logger::ErrorLog::add("error load file, path " + path());
    unload();
    dispatchEventWith(Event::ERROR, false, ErrorData{text});
}

void FileImage::onProgress(Event& event)
{
    copyProgress(event);
}

}  // namespace core::assets::fileManager
