#pragma once

#include "core/app/preloader/IApplicationPreloaderView.h"

#include <memory>

namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display
namespace platform::textures {
class Texture;
}  // namespace platform::textures

namespace core::app::preloader {

// Background tiles over the whole stage, the logo, and the bar in its back. The bar shows only
// as far as its mask reaches; progress tweens the mask's width.
class ApplicationPreloaderView : public IApplicationPreloaderView {
public:
    static constexpr double FINAL_TWEEN_SECONDS = 0.1;
    static constexpr double LOGO_TOP = 0.15;  // of the stage height
    static constexpr double BAR_RAISE = 20;   // design units the bar's back overlaps the logo

    ApplicationPreloaderView();
    ~ApplicationPreloaderView() override;

    void initialize(int stageWidth, int stageHeight, int scaleFactor = 1, double scaleCoefficient = 1) override;
    void destroy() override;
    void progress(double value, double time = 0.5) override;
    std::shared_ptr<platform::display::DisplayObject> displayObject() const override;

    double lastProgress() const { return _progress; }
    double maskWidth() const { return _maskWidth; }
    double barWidth() const;
    int tileCount() const { return _tiles; }
    platform::display::Image* logo() const { return _logo.get(); }
    platform::display::Image* barBack() const { return _back.get(); }
    platform::display::Image* bar() const { return _bar.get(); }

private:
    void setMaskWidth(double width);

    std::shared_ptr<platform::display::Sprite> _root;
    std::shared_ptr<platform::textures::Texture> _barTexture;
    std::shared_ptr<platform::display::Image> _logo;
    std::shared_ptr<platform::display::Image> _back;
    std::shared_ptr<platform::display::Image> _bar;
    bool _initialized = false;
    double _progress = 0;
    double _maskWidth = 0;
    double _barScale = 1;
    int _tiles = 0;
};

}  // namespace core::app::preloader
