#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <cstdint>

namespace platform::display {

// The root of the display layer's tree, one unit per stage point. A point on the stage that no
// child covers hits the stage itself. Its twin platform::runtime::Stage is the native window
// (input, size, text input) in which this tree is drawn.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height, uint32_t color = 0x000000);

    int stageWidth() const { return _stageWidth; }
    int stageHeight() const { return _stageHeight; }
    uint32_t color() const { return _color; }

    void setStageWidth(int value) { _stageWidth = value; }
    void setStageHeight(int value) { _stageHeight = value; }
    void setColor(uint32_t value) { _color = value; }

    DisplayObject* hitTest(const base::Point& local, bool forTouch = false) override;

private:
    int _stageWidth;
    int _stageHeight;
    uint32_t _color;
};

}  // namespace platform::display
