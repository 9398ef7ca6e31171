#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/net/ImageDecoder.h"
#include "platform/net/UrlLoader.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::net {

// Fetches an image and decodes it: "complete" with content() set, or "ioError" when the fetch
// fails or the bytes are no image. Asset-library movies are not supported: their suffix is refused
// with "ioError". Outcomes arrive on a later NetPump pass, as for UrlLoader.
class ImageLoader : public events::EventDispatcher {
public:
    static inline const std::string& COMPLETE = UrlLoader::COMPLETE;
    static inline const std::string& IO_ERROR = UrlLoader::IO_ERROR;
    static inline const std::string& SECURITY_ERROR = UrlLoader::SECURITY_ERROR;
    static inline const std::string& PROGRESS = UrlLoader::PROGRESS;

    ImageLoader() = default;
    ~ImageLoader() override;

    const std::shared_ptr<const textures::BitmapData>& content() const { return _content; }
    int64_t bytesLoaded() const { return _loader ? _loader->bytesLoaded() : 0; }
    int64_t bytesTotal() const { return _loader ? _loader->bytesTotal() : 0; }

    void load(const std::string& url);
    void close();

    // ".alib" (asked with its query cut off) cannot be shown.
    static bool refuses(const std::string& url);

private:
    void onComplete(events::Event& event);
    void deliver(std::optional<textures::BitmapData> bitmap);
    void onFailure(events::Event& event);
    void onProgress(events::Event& event);

    std::string _url;
    uint64_t _generation = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::unique_ptr<UrlLoader> _loader;
    std::shared_ptr<const textures::BitmapData> _content;
};

}  // namespace platform::net
