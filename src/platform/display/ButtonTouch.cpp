/*
 * Tests a touch's global point against the button's bounds in the given space, grown by 50 points
 * on each side.
 */
#include "platform/display/ButtonTouch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

namespace platform::display {

bool ButtonTouch::inReach(DisplayObject& button, const DisplayObject* space, const Touch& touch)
{
    return button.getBounds(space).inflated(MAX_DRAG_DIST, MAX_DRAG_DIST).contains({touch.globalX(), touch.globalY()});
}

}  // namespace platform::display
