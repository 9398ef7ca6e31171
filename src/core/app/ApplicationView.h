#pragma once

#include "core/app/IApplicationView.h"
#include "platform/display/GpuLayer.h"

#include <memory>

namespace core::app {

// Fits a design area of 682 by 1024 units (three times that on screens at least 1536 pixels
// high, with textures from folder "2") into the stage, as large as fits and centred, and lays
// the tiled background behind it. The resolution is chosen once, at initialize.
class ApplicationView : public IApplicationView {
public:
    ApplicationView(int minWidth, int minHeight);
    ~ApplicationView() override;

    platform::runtime::Stage* nativeStage() const override { return _nativeStage; }
    double scaleCoefficient() const override { return _scaleCoefficient; }
    double scaleFactor() const override { return _scaleFactor; }
    const std::string& scaleFactorPathName() const override { return _scaleFactorPathName; }
    double baseHeight() const override { return _baseHeight; }
    int baseWidth() const override { return _baseWidth; }
    std::shared_ptr<platform::display::Sprite> gpuRootView() const override { return _gpuRootView; }
    bool gpuLayerCreated() const override { return _gpuRootView != nullptr; }
    int stageHeight() const override { return _stageHeight; }
    int stageWidth() const override { return _stageWidth; }
    // The layer itself, null before initializeGpuLayer and after dispose.
    platform::display::GpuLayer* gpuLayer() const { return _gpuLayer.get(); }

    void initialize(platform::runtime::Stage& stage) override;
    void initializeGpuLayer() override;
    // A tile under 2 units either way counts as none; a missing effect is left out.
    void fillBackWith(TexturePtr tileTexture, TexturePtr effectTexture) override;
    void dispose() override;

private:
    void onResize(platform::events::Event& event);
    void onRootCreated(platform::events::Event& event);
    void fit();

    int _minWidth;
    int _minHeight;
    platform::runtime::Stage* _nativeStage = nullptr;
    int _stageWidth = 0;
    int _stageHeight = 0;
    double _scaleFactor = 1;
    std::string _scaleFactorPathName = "1";
    int _baseWidth = 682;
    double _baseHeight = 1024;
    double _scaleCoefficient = 1;
    std::unique_ptr<platform::display::GpuLayer> _gpuLayer;
    std::unique_ptr<platform::display::GpuLayer> _disposedGpuLayer;
    std::shared_ptr<platform::display::Sprite> _gpuRootView;
};

}  // namespace core::app
