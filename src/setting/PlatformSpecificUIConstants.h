#pragma once

namespace setting {

// Sizes the screens share, in design units (multiplied by the view's scale factor where used).
class PlatformSpecificUIConstants {
public:
    static inline int TILE_WIDTH = 50;
    static inline int TILE_HEIGHT = 50;
};

}  // namespace setting
