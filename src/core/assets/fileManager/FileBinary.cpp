/*
 * Downloads a file as text or bytes and keeps the result as its content. load() starts the
 * request; the loader's events then lead either through onComplete to the virtual onLoaded, or
 * through onError to failAttempt, which retries or gives up. The _loading flag blocks a second
 * request while one runs, and a file without its description no longer loads. An archive's entry
 * skips all this and receives its content directly.
 */
#include "core/assets/fileManager/FileBinary.h"

#include "core/assets/fileManager/FileInfo.h"
#include "platform/base/Error.h"
#include "platform/base/Trace.h"
#include "platform/net/NetPump.h"

namespace core::assets::fileManager {

using platform::events::Event;
using platform::net::ErrorData;
using platform::net::UrlLoader;

FileBinary::FileBinary(std::shared_ptr<IFileInfo> info) : BaseFile(std::move(info))
{
    const int type = _file->type();
    // Image files are refused here because this class has no decoder; they belong to FileImage.
    if (type != FileInfo::STRING_TYPE && type != FileInfo::BINARY_TYPE && type != FileInfo::ZIP_TYPE)
        throw platform::base::Error("type not implemented");
    makeLoader();
}

FileBinary::~FileBinary()
{
    stopListening();
}

void FileBinary::makeLoader()
{
    // Only the text kind asks for text. The format chosen here later decides in onLoaded whether a
    // string or a byte vector is stored.
    _loader = std::make_unique<UrlLoader>(_file->type() == FileInfo::STRING_TYPE ? UrlLoader::DataFormat::TEXT
                                                                                 : UrlLoader::DataFormat::BINARY);
    _loader->addEventListener(UrlLoader::COMPLETE, this, &FileBinary::onComplete);
    _loader->addEventListener(UrlLoader::IO_ERROR, this, &FileBinary::onError);
    _loader->addEventListener(UrlLoader::SECURITY_ERROR, this, &FileBinary::onError);
    _loader->addEventListener(UrlLoader::PROGRESS, this, &FileBinary::onProgress);
}

void FileBinary::stopListening()
{
    if (_loader) _loader->removeEventListeners();
}

void FileBinary::load()
{
    if (!_file || _loading) return;
    if (_isLoaded) {
        // Loaded already (an archive's entry has no URL to fetch): "complete" again, on the next pass.
        platform::net::NetPump::post([weak = weak_from_this()] {
            if (auto self = weak.lock(); self && self->file()) self->dispatchEventWith(Event::COMPLETE);
        });
        return;
    }
    _loading = true;
    _loader->load(platform::net::UrlRequest(requestUrl()));
}

void FileBinary::unload()
{
    // Releasing _file makes this final: later load() calls return at once. Listeners go before
    // close(), so closing cannot report back into this file.
    _loading = false;
    stopListening();
    if (_loader) _loader->close();
    _loader.reset();
    _file.reset();
}

void FileBinary::setInternalContent(std::any content)
{
    _loader.reset();  // it never fetches; an archive may hold many entries
    _content = std::move(content);
    _isLoaded = true;
}

void FileBinary::onComplete(Event&)
{
    const auto self = weak_from_this().lock();  // a listener may release this file
    _loading = false;
    // Only the listeners are removed; the loader itself must survive, since onLoaded still takes
    // the data from it.
    stopListening();
    onLoaded(*_loader);
}

void FileBinary::onLoaded(UrlLoader& loader)
{
    if (loader.dataFormat() == UrlLoader::DataFormat::TEXT)
        _content = loader.takeText();
    else
        _content = loader.takeBytes();
    // Set before the event, so a listener already sees a loaded file and its content.
    _isLoaded = true;
    dispatchEventWith(Event::COMPLETE);
}

void FileBinary::onError(Event& event)
{
    failAttempt(ErrorData::textOf(event));
}

void FileBinary::failAttempt(const std::string& errorText)
{
    const auto self = weak_from_this().lock();
    // Failures one and two bring the count to 1 and 2, both below 3, and retry; the third stops.
    if (retryAfterFailure()) {
        stopListening();
        makeLoader();  // the old loader is inside its own dispatch; it tolerates being dropped
        // Must be cleared before load(), which would otherwise return without sending a request.
        _loading = false;
        load();
        return;
    }
    // Trace and event come before unload(), so path() still gives the URL and listeners can still
    // read the description.
    platform::base::trace("ERROR:ERROR_LOAD + " + errorText + "-" + path());
    dispatchEventWith(Event::ERROR, false, ErrorData{errorText});
    unload();
}

void FileBinary::onProgress(Event& event)
{
    copyProgress(event);
}

}  // namespace core::assets::fileManager
