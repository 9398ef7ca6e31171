#pragma once

#include "platform/display/DisplayObject.h"

namespace core::common::api {

// A view as model code sees it: bounds, size, name, parent, pivot, rotation, scale, stage,
// touchable, transformation matrix, hand cursor, visibility, position, alignPivot, dispose,
// getBounds, getTransformationMatrix, globalToLocal, hitTest, localToGlobal, removeFromParent and
// render are the display layer's own, so every sprite is one.
using IDisplayObject = platform::display::DisplayObject;

}  // namespace core::common::api
