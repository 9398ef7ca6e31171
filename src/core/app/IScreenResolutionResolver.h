#pragma once

namespace platform::runtime {
class Stage;
}  // namespace platform::runtime

namespace core::app {

// Texture folder and scale as a configurator would choose them; the view's own choice is the one
// the program uses.
class IScreenResolutionResolver {
public:
    virtual ~IScreenResolutionResolver() = default;

    virtual void setStage(platform::runtime::Stage* stage) = 0;
    virtual int getAssetsSubFolderIndexForTextures() = 0;
    virtual double getTextureScaleX() = 0;
    virtual double getTextureScaleY() = 0;
};

}  // namespace core::app
