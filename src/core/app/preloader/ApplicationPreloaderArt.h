#pragma once

#include <span>

// The PNG bytes of the progress screen's four pictures, drawn from art/ when the program is
// built (the background tile and the logo from the same sources as the game's own, the bar's
// two pieces from art/preloader) and compiled in, so no file is read to show them.
namespace core::app::preloader::art {

extern const std::span<const unsigned char> BG_TILE_PNG;  // one pixel a design unit
extern const std::span<const unsigned char> LOGO_PNG;     // the others two pixels a unit
extern const std::span<const unsigned char> BAR_BACK_PNG;
extern const std::span<const unsigned char> BAR_PNG;

}  // namespace core::app::preloader::art
