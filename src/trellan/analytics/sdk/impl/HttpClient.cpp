/*
 * Sends one request through a UrlLoader and turns the loader's events into a single outcome.
 * send() drops whatever was running, builds a new loader and listens to it; the status event only
 * records a number, which onCallError() later uses to tell a decline from an error. The final
 * handlers release the loader first and dispatch last. A load that throws joins the same failure
 * path through NetPump.
 */
#include "trellan/analytics/sdk/impl/HttpClient.h"

#include "platform/net/NetPump.h"
#include "platform/net/UrlLoaderEvents.h"

namespace trellan::analytics::sdk::impl {

using platform::net::UrlLoader;

HttpClient::HttpClient(std::string requestUri, int64_t requestTimeoutMs)
    : _serviceURL(std::move(requestUri)), _requestTimeoutMs(requestTimeoutMs)
{}

void HttpClient::send(const std::string& message, const std::string& requestMethod)
{
    releaseWebServiceCall();
    // Cleared so that a failure before any status arrives is not judged by the previous request's
    // code.
    _currentHttpStatus = 0;
    platform::net::UrlRequest request(_serviceURL);
    request.method = requestMethod;
    request.contentType = CONTENT_TYPE;
    request.headers = {{"Content-Type", CONTENT_TYPE}};  // the loader sends the one header only once
    request.data = message;
    request.followRedirects = false;
    request.keepReply = false;
    request.timeoutMs = _requestTimeoutMs;
    request.freshConnection = true;  // an event that reached the service is never posted twice

    _webServiceLoader = std::make_unique<UrlLoader>(UrlLoader::DataFormat::TEXT);
    _webServiceLoader->addEventListener(UrlLoader::COMPLETE, this, &HttpClient::onCallComplete);
    _webServiceLoader->addEventListener(UrlLoader::IO_ERROR, this, &HttpClient::onCallIOError);
    _webServiceLoader->addEventListener(UrlLoader::SECURITY_ERROR, this, &HttpClient::onCallSecurityError);
    _webServiceLoader->addEventListener(UrlLoader::HTTP_STATUS, this, &HttpClient::onCallHTTPStatus);
    try {
        _webServiceLoader->load(request);
    } catch (...) {
        // A request that could not start was never delivered: it fails like any other, later.
        releaseWebServiceCall();
        // Posted rather than called, so the caller never gets the outcome inside send(). The
        // copied flag is tested first, because the client may be gone before the pump runs this.
        platform::net::NetPump::post([this, alive = _alive] {
            if (*alive) onCallError();
        });
    }
}

void HttpClient::destroy()
{
    releaseWebServiceCall();
    *_alive = false;
    // The old flag, now false, silences a failure already posted; the new one lets this client
    // send again.
    _alive = std::make_shared<bool>(true);
}

void HttpClient::onCallSecurityError(platform::events::Event&)
{
    onCallError();
}

void HttpClient::onCallIOError(platform::events::Event&)
{
    onCallError();
}

void HttpClient::onCallHTTPStatus(platform::events::Event& event)
{
    if (auto* data = event.data<platform::net::HttpStatusData>()) _currentHttpStatus = data->status;
}

void HttpClient::onCallError()
{
    releaseWebServiceCall();
    // A 403 followed by an I/O error gives SERVER_DECLINE, while 404, or 0 when no status came,
    // gives ERROR.
    const bool declined = _currentHttpStatus == Forbidden || _currentHttpStatus == BadRequest ||
                          _currentHttpStatus == InternalServerError;
    dispatchEventWith(declined ? SERVER_DECLINE : ERROR);  // a listener may destroy this client
}

void HttpClient::onCallComplete(platform::events::Event&)
{
    releaseWebServiceCall();
    dispatchEventWith(COMPLETE);  // a listener may destroy this client
}

void HttpClient::releaseWebServiceCall()
{
    if (!_webServiceLoader) return;
    _webServiceLoader->removeEventListeners();
    _webServiceLoader.reset();
}

}  // namespace trellan::analytics::sdk::impl
