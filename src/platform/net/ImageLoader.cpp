#include "platform/net/ImageLoader.h"

#include "platform/net/ImageDecoder.h"
#include "platform/net/NetPump.h"

#include <malloc.h>

#include <future>
#include <new>
#include <system_error>

namespace platform::net {

bool ImageLoader::refuses(const std::string& url)
{
    const std::string path = url.substr(0, url.find_first_of("?#"));
    auto endsWith = [&path](const std::string& suffix) {
        return path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".alib");
}

void ImageLoader::load(const std::string& url)
{
    close();
    _url = url;
    if (refuses(url)) {
        NetPump::post([this, alive = _alive, generation = _generation] {
            if (*alive && _generation == generation)
                dispatchEventWith(IO_ERROR, false, ErrorData{"Error: the image format is not supported. URL: " + _url});
        });
        return;
    }
    _loader = std::make_unique<UrlLoader>(UrlLoader::DataFormat::BINARY);
    _loader->addEventListener(UrlLoader::COMPLETE, this, &ImageLoader::onComplete);
    _loader->addEventListener(UrlLoader::IO_ERROR, this, &ImageLoader::onFailure);
    _loader->addEventListener(UrlLoader::SECURITY_ERROR, this, &ImageLoader::onFailure);
    _loader->addEventListener(UrlLoader::PROGRESS, this, &ImageLoader::onProgress);
    _loader->load(UrlRequest(url));
}

ImageLoader::~ImageLoader()
{
    *_alive = false;
}

void ImageLoader::close()
{
    ++_generation;
    if (_loader) _loader->close();
    _loader.reset();
    _content.reset();
}

// A PNG or JPEG XR decodes on a thread of its own and its outcome comes on the next pass: atlases
// fetched together decode side by side. Other formats go through SDL, which keeps per-thread state
// that a short-lived thread would leave behind: they decode here.
void ImageLoader::onComplete(events::Event&)
{
    using Decoded = std::optional<textures::BitmapData>;
    auto decoding = std::make_shared<std::future<Decoded>>();
    // The bytes are needed only until decoded: moved out, not copied for the decoding thread.
    auto bytes = std::make_shared<const std::vector<uint8_t>>(_loader->takeBytes());
    if (ImageDecoder::decodesOnAnyThread(*bytes)) {
        try {
            *decoding = std::async(std::launch::async, [bytes]() -> Decoded {
                try {
                    return ImageDecoder::decode(*bytes);
                } catch (const std::bad_alloc&) {
                    return std::nullopt;  // too big to hold: no image
                }
            });
        } catch (const std::system_error&) {  // no thread to spare: decoded here
        }
    }
    if (!decoding->valid()) {
        std::promise<Decoded> now;
        now.set_value(ImageDecoder::decode(*bytes));
        *decoding = now.get_future();
    }
    NetPump::post([this, alive = _alive, generation = _generation, decoding] {
        Decoded bitmap = decoding->get();
        if (*alive && _generation == generation) deliver(std::move(bitmap));
    });
}

void ImageLoader::deliver(std::optional<textures::BitmapData> bitmap)
{
    if (!bitmap) {
        dispatchEventWith(IO_ERROR, false, ErrorData{"Error: the data is not an image. URL: " + _url});
        return;
    }
    _content = std::make_shared<const textures::BitmapData>(std::move(*bitmap));
    // The decoding's scratch (the file's bytes, the inflater) is free by now: its pages go back
    // before a texture's copy of these pixels is made, the moment memory use peaks.
    malloc_trim(0);
    dispatchEventWith(COMPLETE);
}

void ImageLoader::onFailure(events::Event& event)
{
    dispatchEventWith(event.type(), false, event.data());
}

void ImageLoader::onProgress(events::Event& event)
{
    dispatchEventWith(PROGRESS, false, event.data());
}

}  // namespace platform::net
