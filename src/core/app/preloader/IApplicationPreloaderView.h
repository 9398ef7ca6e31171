#pragma once

#include "platform/events/EventDispatcher.h"

#include <memory>

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace core::app::preloader {

// The progress screen, drawn on the native stage above the GPU layer.
class IApplicationPreloaderView : public platform::events::EventDispatcher {
public:
    // A second call does nothing.
    virtual void initialize(int stageWidth, int stageHeight, int scaleFactor = 1, double scaleCoefficient = 1) = 0;
    virtual void destroy() = 0;
    // Moves the bar to value (0 to 1) over time seconds.
    virtual void progress(double value, double time = 0.5) = 0;
    // What the native stage draws.
    virtual std::shared_ptr<platform::display::DisplayObject> displayObject() const = 0;
};

}  // namespace core::app::preloader
