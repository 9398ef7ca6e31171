/*
 * Holds the work shared by the file kinds: checking the description, building the request URL and
 * tracking progress. A subclass asks for the URL when it starts a request and passes its loader's
 * progress events to copyProgress, from which progress() takes its ratio.
 */
#include "core/assets/fileManager/BaseFile.h"

#include "core/assets/AssetsVersion.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/base/Error.h"
#include "platform/net/UrlLoaderEvents.h"

namespace core::assets::fileManager {

using core::common::logger::ErrorLog;

BaseFile::BaseFile(std::shared_ptr<IFileInfo> info) : _file(std::move(info))
{
    // A missing description is fatal because the constructors and requestUrl read through it; an
    // empty URL is only logged.
    if (!_file) {
        ErrorLog::add("file == null");
        throw platform::base::Error("file == null");
    }
    if (_file->url().empty()) ErrorLog::add("name not found");
}

const std::string& BaseFile::path() const
{
    static const std::string none;
    return _file ? _file->url() : none;
}

double BaseFile::progress() const
{
    // Both counts must be positive, so an unknown total gives 0 instead of a division by zero; 50
    // of 200 bytes give 0.25.
    return _bytesLoaded > 0 && _bytesTotal > 0 ? static_cast<double>(_bytesLoaded) / static_cast<double>(_bytesTotal)
                                               : 0.0;
}

std::string BaseFile::requestUrl() const
{
    if (!_file->useVersion()) return _file->url();
    // With version 0.0, "a.xml" becomes "a.xml?v=0.0" and "a.xml?x=1" becomes "a.xml?x=1&v=0.0".
    const char* glue = _file->url().find('?') == std::string::npos ? "?v=" : "&v=";
    return _file->url() + glue + AssetsVersion::version();
}

void BaseFile::copyProgress(const platform::events::Event& event)
{
    if (const auto* progress = event.data<platform::net::ProgressData>()) {
        _bytesLoaded = progress->bytesLoaded;
        _bytesTotal = progress->bytesTotal;
    }
}

}  // namespace core::assets::fileManager
