#pragma once

#include "ui/panel/BasePanel.h"

#include <memory>
#include <string>
#include <vector>

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace game::gameplay::bag {
class SymbolView;
}  // namespace game::gameplay::bag
namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace ui::panel {

// Four pages of help, stepped through by taps anywhere and never back: two pictures of the game
// screen under a dimming, the placement examples, then the rules. Each layout decides what lies
// under its own overlay, which also catches the taps. After the fourth page it sends
// "event.gui.helpPanel.closed" once.
class HelpPanel : public BasePanel {
public:
    static constexpr int PAGES = 4;
    static constexpr double PICTURE_FADING_ALPHA = 0.8;
    static constexpr double DIMMED_TILE_ALPHA = 0.7;  // the first three example tiles on page 1
    static constexpr int DIMMED_TILES = 3;
    static inline const std::string EXAMPLE_RACK = "WNIDAS";
    static constexpr double TAP_FONT_SIZE = 30;
    static constexpr double TAP_WIDTH = 300, TAP_HEIGHT = 100;
    static constexpr double PICTURE_TEXT_FONT_SIZE = 30;  // pages 1 and 2
    static constexpr double RULE_TEXT_FONT_SIZE = 28;     // pages 3 and 4

    explicit HelpPanel(core::IApplicationContext* context);
    ~HelpPanel() override;

    int currentPage() const { return _currentPage; }

    void dispose() override;

protected:
    void assetsLoaded() override;
    // The base's overlay at this page's opacity, inside the layout's fading_container.
    void createFading() override;

private:
    void showPage();
    void clear();
    void fillGameScreen();
    void addButtonLabels();
    void addNumbers();
    void addPageTexts();
    void onTouch(platform::display::TouchEvent& event);

    int _currentPage = 0;
    double _fadingAlpha = PICTURE_FADING_ALPHA;
    ControlTree _tree;
    std::shared_ptr<core::ui::guiSystem::IGuiBuilder> _gui;
    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    std::vector<std::shared_ptr<game::gameplay::bag::SymbolView>> _bag;  // the example rack
};

}  // namespace ui::panel
