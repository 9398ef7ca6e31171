/*
 * Builds the progress screen from the compiled-in pictures and animates its bar. The tiles, logo,
 * bar back and bar are added to one root sprite from back to front, and setMaskWidth alone decides
 * how much of the bar shows. Each progress call tweens that width on the main juggler with the
 * view as the tween's target, which is how removeTweens(this) finds it again.
 */
#include "core/app/preloader/ApplicationPreloaderView.h"

#include "core/app/TileCover.h"
#include "core/app/preloader/ApplicationPreloaderPictures.h"
#include "platform/animation/Juggler.h"
#include "platform/animation/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/textures/SubTexture.h"
#include "platform/textures/Texture.h"

#include <algorithm>

namespace core::app::preloader {

using platform::display::Image;
using platform::textures::Texture;

ApplicationPreloaderView::ApplicationPreloaderView() : _root(std::make_shared<platform::display::Sprite>()) {}

// The tween's lambdas hold a raw this, so one left in the juggler would call into a destroyed
// view.
ApplicationPreloaderView::~ApplicationPreloaderView()
{
    platform::animation::Juggler::main().removeTweens(this);
}

std::shared_ptr<platform::display::DisplayObject> ApplicationPreloaderView::displayObject() const
{
    return _root;
}

void ApplicationPreloaderView::initialize(int stageWidth, int stageHeight, int scaleFactor, double scaleCoefficient)
{
    // The flag stays set after destroy, so a view is built once in its life.
    if (_initialized) return;
    _initialized = true;

    auto tile = Texture::fromBitmapData(ApplicationPreloaderPictures::backgroundTile(), false);
    const int columns = TileCover::count(stageWidth, tile->width());
    const int rows = TileCover::count(stageHeight, tile->height());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto image = std::make_shared<Image>(tile);
            // Neighbours overlap by one unit: tiles 100 wide stand at 0, 99 and 198.
            image->setPosition(c * (tile->width() - 1), r * (tile->height() - 1));
            _root->addChild(image);
        }
    _tiles = rows * columns;

    // Halved because these pictures are drawn at twice the design size; factor 2 with coefficient
    // 1 gives scale 1.
    const double scale = scaleCoefficient * scaleFactor * 0.5;
    _logo = std::make_shared<Image>(Texture::fromBitmapData(ApplicationPreloaderPictures::logo(), false));
    _logo->setScale(scale);
    _logo->setPosition((stageWidth - _logo->width()) / 2, stageHeight * LOGO_TOP);
    _root->addChild(_logo);

    _back = std::make_shared<Image>(Texture::fromBitmapData(ApplicationPreloaderPictures::barBack(), false));
    _back->setScale(scale);
    _back->setPosition((stageWidth - _back->width()) / 2, _logo->y() + _logo->height() - BAR_RAISE * scaleFactor);
    _root->addChild(_back);

    _barTexture = Texture::fromBitmapData(ApplicationPreloaderPictures::bar(), false);
    _barScale = scale;
    _bar = std::make_shared<Image>(_barTexture);
    _bar->setScale(scale);
    // Centred while the bar still has its full texture; later cuts keep this left edge.
    _bar->setPosition(_back->x() + (_back->width() - _bar->width()) / 2,
                      _back->y() + (_back->height() - _bar->height()) / 2);
    _root->addChild(_bar);
    setMaskWidth(1);
}

double ApplicationPreloaderView::barWidth() const
{
    // Measured on the uncut texture, since the image's own width follows the mask.
    return _barTexture ? _barTexture->width() * _barScale : 0;
}

void ApplicationPreloaderView::progress(double value, double time)
{
    _progress = value;
    auto& juggler = platform::animation::Juggler::main();
    juggler.removeTweens(this);
    if (!_bar) return;
    // Only exactly 1 takes the short final time. With a full width of 400, value 0.5 aims at 200.
    auto tween = std::make_shared<platform::animation::Tween>(this, value == 1 ? FINAL_TWEEN_SECONDS : time);
    tween->animate([this] { return _maskWidth; }, [this](double width) { setMaskWidth(width); },
                   barWidth() * std::clamp(value, 0.0, 1.0));
    juggler.add(tween);
}

// The bar is cut, not squeezed, to the mask: only its left part shows.
void ApplicationPreloaderView::setMaskWidth(double width)
{
    // At least 1, so the cut is never empty even at progress 0.
    _maskWidth = std::max(width, 1.0);
    if (!_bar) return;
    // Turns the mask's width back into texture units: mask 100 at scale 0.5 shows 200, at most the
    // whole texture.
    const double shown = std::min(_maskWidth / _barScale, _barTexture->width());
    _bar->setTexture(std::make_shared<platform::textures::SubTexture>(
        _barTexture, platform::base::Rectangle{0, 0, shown, _barTexture->height()}));
    _bar->readjustSize();
}

void ApplicationPreloaderView::destroy()
{
    platform::animation::Juggler::main().removeTweens(this);
    _root->removeChildren(0, -1, true);
    _logo.reset();
    _back.reset();
    _bar.reset();
    _barTexture.reset();
}

}  // namespace core::app::preloader
