#include "core/app/ApplicationView.h"

#include "core/app/TileCover.h"

#include "platform/display/Image.h"
#include "platform/runtime/Stage.h"

#include <algorithm>

namespace core::app {

using platform::events::Event;

namespace {
// Below this a tile would not advance: neighbours overlap by one unit.
constexpr double MIN_TILE_SIZE = 2;
constexpr double HIGH_RESOLUTION_FACTOR = 3;
const std::string HIGH_RESOLUTION_FOLDER = "2";
}  // namespace

ApplicationView::ApplicationView(int minWidth, int minHeight) : _minWidth(minWidth), _minHeight(minHeight) {}

ApplicationView::~ApplicationView()
{
    if (_nativeStage) _nativeStage->removeEventListener(Event::RESIZE, this, &ApplicationView::onResize);
}

void ApplicationView::initialize(platform::runtime::Stage& stage)
{
    // The native stage draws unscaled from the top left with nothing of its own, so it needs no
    // further set-up here.
    _nativeStage = &stage;
    _stageWidth = stage.fullScreenWidth();
    _stageHeight = stage.fullScreenHeight();
    if (_stageHeight >= _baseHeight * 1.5) {
        _scaleFactorPathName = HIGH_RESOLUTION_FOLDER;
        _scaleFactor = HIGH_RESOLUTION_FACTOR;
        _baseWidth = int(_baseWidth * HIGH_RESOLUTION_FACTOR);
        _baseHeight *= HIGH_RESOLUTION_FACTOR;
    }
    stage.addEventListener(Event::RESIZE, this, &ApplicationView::onResize);
    fit();
}

void ApplicationView::initializeGpuLayer()
{
    _gpuLayer = std::make_unique<platform::display::GpuLayer>(
        *_nativeStage, platform::base::Rectangle{0, 0, double(_stageWidth), double(_stageHeight)});
    _gpuLayer->setMultitouchEnabled(true);
    _gpuLayer->setHandleLostContext(true);
    _gpuLayer->setAntiAliasing(8);
    _gpuLayer->addEventListener(platform::display::GpuLayer::ROOT_CREATED, this, &ApplicationView::onRootCreated);
}

void ApplicationView::onRootCreated(Event&)
{
    _gpuLayer->removeEventListener(platform::display::GpuLayer::ROOT_CREATED, this, &ApplicationView::onRootCreated);
    _gpuRootView = _gpuLayer->root();
    fit();
    dispatchEventWith(Event::COMPLETE);
    if (_gpuLayer)  // a listener may have disposed the view
        _gpuLayer->start();
}

void ApplicationView::onResize(Event&)
{
    fit();
}

void ApplicationView::fit()
{
    _stageWidth = std::max(_minWidth, _nativeStage->stageWidth());
    _stageHeight = std::max(_minHeight, _nativeStage->stageHeight());
    if (!_gpuRootView || !_gpuLayer) return;
    _scaleCoefficient = std::min(_stageWidth / double(_baseWidth), _stageHeight / _baseHeight);
    _gpuLayer->setViewport({0, 0, double(_stageWidth), double(_stageHeight)});
    _gpuLayer->stage().setStageWidth(_stageWidth);
    _gpuLayer->stage().setStageHeight(_stageHeight);
    _gpuRootView->setScale(_scaleCoefficient);
    _gpuRootView->setPosition((_stageWidth - _baseWidth * _scaleCoefficient) * 0.5,
                              (_stageHeight - _baseHeight * _scaleCoefficient) * 0.5);
}

void ApplicationView::fillBackWith(TexturePtr tileTexture, TexturePtr effectTexture)
{
    if (!tileTexture || !_gpuRootView || tileTexture->width() < MIN_TILE_SIZE || tileTexture->height() < MIN_TILE_SIZE)
        return;
    const double tileWidth = tileTexture->width(), tileHeight = tileTexture->height();
    const int columns = TileCover::count(_stageWidth, tileWidth);
    const int rows = TileCover::count(_stageHeight, tileHeight);

    auto back = std::make_shared<platform::display::Sprite>();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            auto tile = std::make_shared<platform::display::Image>(tileTexture);
            tile->setPosition(c * (tileWidth - 1), r * (tileHeight - 1));
            back->addChild(tile);
        }
    if (effectTexture) {
        auto effect = std::make_shared<platform::display::Image>(effectTexture);
        const double width = back->width(), height = back->height();
        effect->setWidth(width);
        effect->setHeight(height);
        back->addChild(effect);
    }
    back->setScale(1 / _scaleCoefficient);
    back->setPosition((_baseWidth - back->width()) * 0.5, (_baseHeight - back->height()) * 0.5);
    _gpuRootView->addChildAt(back, 0);
}

// The stage may go before the view's last owner does: a disposed view keeps no hold on it.
void ApplicationView::dispose()
{
    if (_nativeStage) _nativeStage->removeEventListener(Event::RESIZE, this, &ApplicationView::onResize);
    _nativeStage = nullptr;
    if (_gpuLayer) {
        try {
            _gpuLayer->dispose();
        } catch (...) {
            // A layer that fails to let go leaves nothing the app still needs.
        }
        // The emptied layer lives on with the view: a listener of "complete" may dispose the
        // view while the layer is still inside its own dispatch.
        _disposedGpuLayer = std::move(_gpuLayer);
    }
    _gpuRootView.reset();
}

}  // namespace core::app
