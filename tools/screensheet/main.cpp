// screen_sheet --game-dir GAME --out DIR
// Builds each of the game's layouts with the real builder on the shipped atlases, over the
// game's background, at scale 1 and 3, and writes DIR/1x/<Layout>.png and DIR/2x/<Layout>.png.
// With a display (DISPLAY set, as under xvfb-run) it draws with a hidden window's accelerated
// renderer, else with the software renderer in memory.
// Only the layouts' own pictures show: texts, board cells and rack tiles come from the screens' code.
// The help pages get the screens' 0.8 dimming in their fading_container, so what lies above
// and below it can be judged.
#include "LayoutRig.h"

#include "atlaspacker/CommandLine.h"
#include "core/assets/textureManager/TextureManager.h"
#include "core/ui/guiSystem/Control.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "setting/AssetsHelper.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace fs = std::filesystem;
using setting::AssetsHelper;
using tools::screensheet::LayoutRig;

namespace {

const char* const LAYOUTS[] = {"IntroPanel", "GamePanel", "GameEnd", "Dialog", "DialogOpponentIsThinking",
                               "Options",    "WordList",  "Help1",   "Help2",  "Help3"};
constexpr double HELP_DIMMING = 0.8;
constexpr uint32_t NO_PICTURE = 0xFF00FF;  // where the background is missing, so it shows

// The background behind every screen: the tile repeated, the vignette stretched over it.
void addBackground(LayoutRig& rig, platform::display::Stage& stage)
{
    auto tile = rig.textures().getTextureInAtlas(AssetsHelper::BG_TILE);
    auto mask = rig.textures().getTextureInAtlas(AssetsHelper::BG_LIGHT);
    if (!tile || !mask) throw std::runtime_error("the background regions are missing");
    for (double y = 0; y < stage.stageHeight(); y += tile->height() - 1)
        for (double x = 0; x < stage.stageWidth(); x += tile->width() - 1) {
            auto image = std::make_shared<platform::display::Image>(tile);
            image->setPosition(x, y);
            stage.addChild(image);
        }
    auto vignette = std::make_shared<platform::display::Image>(mask);
    vignette->setWidth(stage.stageWidth());
    vignette->setHeight(stage.stageHeight());
    stage.addChild(vignette);
}

void writeScreen(LayoutRig& rig, platform::display::StageRenderer& renderer, const std::string& layout,
                 const fs::path& file)
{
    const int width = static_cast<int>(LayoutRig::DESIGN_WIDTH * rig.scaleFactor());
    const int height = static_cast<int>(LayoutRig::DESIGN_HEIGHT * rig.scaleFactor());
    auto stage = std::make_shared<platform::display::Stage>(width, height, NO_PICTURE);
    addBackground(rig, *stage);
    auto screen = std::make_shared<platform::display::Sprite>();
    stage->addChild(screen);
    const auto tree = rig.build(layout, *screen);
    if (layout.starts_with("Help") && layout != "Help3") {
        auto dim = std::make_shared<platform::display::Quad>(width, height, 0x000000);
        dim->setAlpha(HELP_DIMMING);
        tree.at("fading_container")->addChild(dim);
    }
    renderer.renderFrame(*stage);
    fs::create_directories(file.parent_path());
    if (!rig.target().savePng(file.string())) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const tools::atlaspacker::CommandLine line(argc, argv, {"--game-dir", "--out"});
        const std::string gameDir = line.get("--game-dir");
        const fs::path out = line.get("--out");
        if (gameDir.empty() || out.empty()) {
            std::cerr << "usage: screen_sheet --game-dir GAME --out DIR\n";
            return 2;
        }
        const char* display = std::getenv("DISPLAY");
        const bool onDisplay = display && *display;
        for (const auto& [scale, folder] : {std::pair{1.0, "1x"}, std::pair{3.0, "2x"}}) {
            LayoutRig rig(gameDir, scale, onDisplay ? LayoutRig::Target::HiddenWindow : LayoutRig::Target::Memory);
            platform::display::StageRenderer renderer(rig.target());
            for (const char* layout : LAYOUTS)
                writeScreen(rig, renderer, layout, out / folder / (std::string(layout) + ".png"));
        }
        std::cout << "screens: " << out.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "screen_sheet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
