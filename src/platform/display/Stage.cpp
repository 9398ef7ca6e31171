/*
 * Limits hits to the stage's rectangle and falls back to the stage itself where no child answers.
 */
#include "platform/display/Stage.h"

namespace platform::display {

Stage::Stage(int width, int height, uint32_t color) : _stageWidth(width), _stageHeight(height), _color(color) {}

DisplayObject* Stage::hitTest(const base::Point& local, bool forTouch)
{
    // Without this test the fallback below would return an invisible or untouchable stage.
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (!base::Rectangle{0, 0, double(_stageWidth), double(_stageHeight)}.contains(local)) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local, forTouch);
    return hit ? hit : this;
}

}  // namespace platform::display
