#include "core/app/preloader/ApplicationPreloaderPictures.h"

#include "core/app/preloader/ApplicationPreloaderArt.h"
#include "platform/net/ImageDecoder.h"

#include <stdexcept>

namespace core::app::preloader {

using platform::textures::BitmapData;

namespace {

// The bytes were drawn and checked when the program was built: failing here is a broken build.
BitmapData decoded(std::span<const unsigned char> png)
{
    auto picture = platform::net::ImageDecoder::decode(png.data(), png.size());
    if (!picture) throw std::logic_error("a compiled-in progress picture does not decode");
    return std::move(*picture);
}

}  // namespace

BitmapData ApplicationPreloaderPictures::backgroundTile()
{
    return decoded(art::BG_TILE_PNG);
}

BitmapData ApplicationPreloaderPictures::logo()
{
    return decoded(art::LOGO_PNG);
}

BitmapData ApplicationPreloaderPictures::barBack()
{
    return decoded(art::BAR_BACK_PNG);
}

BitmapData ApplicationPreloaderPictures::bar()
{
    return decoded(art::BAR_PNG);
}

}  // namespace core::app::preloader
