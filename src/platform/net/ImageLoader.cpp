#include "platform/net/ImageLoader.h"

#include "platform/net/ImageDecoder.h"
#include "platform/net/NetPump.h"

namespace platform::net {

bool ImageLoader::refuses(const std::string& url)
{
    const std::string path = url.substr(0, url.find_first_of("?#"));
    auto endsWith = [&path](const std::string& suffix) {
        return path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".jxr") || endsWith(".alib");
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

void ImageLoader::onComplete(events::Event&)
{
    auto bitmap = ImageDecoder::decode(_loader->bytes());
    if (!bitmap) {
        dispatchEventWith(IO_ERROR, false, ErrorData{"Error: the data is not an image. URL: " + _url});
        return;
    }
    _content = std::make_shared<const textures::BitmapData>(std::move(*bitmap));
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
