#pragma once

#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform::display {
class Sprite;
}  // namespace platform::display
namespace platform::runtime {
class Stage;
}  // namespace platform::runtime
namespace platform::textures {
class Texture;
}  // namespace platform::textures

namespace core::app {

// The native stage, the GPU display layer and the screen scaling, as the rest of the program
// sees them. Sends "complete" once the layer's root exists and has been fitted to the stage.
class IApplicationView : public platform::events::EventDispatcher {
public:
    using TexturePtr = std::shared_ptr<platform::textures::Texture>;

    virtual platform::runtime::Stage* nativeStage() const = 0;
    virtual void initialize(platform::runtime::Stage& stage) = 0;
    virtual void dispose() = 0;
    virtual void initializeGpuLayer() = 0;
    virtual void fillBackWith(TexturePtr tileTexture, TexturePtr effectTexture) = 0;
    // Screen pixels per design unit.
    virtual double scaleCoefficient() const = 0;
    // 1, or 3 at the high resolution.
    virtual double scaleFactor() const = 0;
    // The texture folder: "1", or "2" at the high resolution.
    virtual const std::string& scaleFactorPathName() const = 0;
    virtual double baseHeight() const = 0;
    virtual int baseWidth() const = 0;
    virtual std::shared_ptr<platform::display::Sprite> gpuRootView() const = 0;
    virtual bool gpuLayerCreated() const = 0;
    // The stage size used for layout, at least the minimum size.
    virtual int stageHeight() const = 0;
    virtual int stageWidth() const = 0;
};

}  // namespace core::app
