#pragma once

#include "platform/textures/BitmapData.h"

namespace core::app::preloader {

// The four pictures of the progress screen, decoded from the PNGs compiled into the program
// (ApplicationPreloaderArt.h), so that the screen shows before any file has loaded. All but
// the tile are drawn at twice the design size.
class ApplicationPreloaderPictures {
public:
    static platform::textures::BitmapData backgroundTile();
    static platform::textures::BitmapData logo();
    static platform::textures::BitmapData barBack();
    static platform::textures::BitmapData bar();
};

}  // namespace core::app::preloader
