#pragma once

#include "core/analytic/EnumBase.h"

namespace core::analytic {

// The device's orientation; "ScreenOrientation" of "EnvironmentChanged". Portrait and
// LandscapeFlipped share a number: compare by name.
class ScreenOrientation : public EnumBase {
public:
    static ScreenOrientation None() { return ScreenOrientation("None", 1); }
    static ScreenOrientation Landscape() { return ScreenOrientation("Landscape", 2); }
    static ScreenOrientation Portrait() { return ScreenOrientation("Portrait", 3); }
    static ScreenOrientation LandscapeFlipped() { return ScreenOrientation("LandscapeFlipped", 3); }
    static ScreenOrientation PortraitFlipped() { return ScreenOrientation("PortraitFlipped", 4); }

private:
    using EnumBase::EnumBase;
};

}  // namespace core::analytic
