#pragma once

#include "ui/panel/BasePanel.h"

#include <memory>
#include <vector>

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace core::storage {
class IStorageManager;
}  // namespace core::storage
namespace platform::display {
class DisplayObjectContainer;
}  // namespace platform::display
namespace platform::events {
class Event;
}  // namespace platform::events

namespace ui::panel {

// Where every game begins: the resume prompt when a saved game is stored and the flow offers
// it, else the difficulty choice (three opponents or practice). Declining the prompt turns the
// same screen into the choice. One answer, "event.gui.gui_intro_panel_closed", per screen.
class IntroPanel : public BasePanel {
public:
    static constexpr double TEXT_FONT_SIZE = 40;
    static constexpr double DESCRIPTION_FONT_SIZE = 30;
    static constexpr double DESCRIPTION_HEIGHT = 30;
    static constexpr double DESCRIPTION_MARGIN = 20;
    static constexpr double CHOICE_FONT_SIZE = 30;
    static constexpr double ICON_X = 5;
    static constexpr double ICON_Y = 6;
    // A difficulty's label fills the bottom fifth of its button.
    static constexpr double CHOICE_LABEL_TOP = 0.8;
    static constexpr double CHOICE_LABEL_HEIGHT = 0.2;
    // The resume question's box and centre, as shares of back.
    static constexpr double QUESTION_WIDTH = 0.8;
    static constexpr double QUESTION_HEIGHT = 0.6;
    static constexpr double QUESTION_Y = 0.4;

    explicit IntroPanel(core::IApplicationContext* context);
    ~IntroPanel() override;

    void dispose() override;

protected:
    void assetsLoaded() override;

private:
    void buildRestorePrompt();
    void buildDifficultyChoice();
    void handleRestoreYes(platform::events::Event& event);
    void handleRestoreNo(platform::events::Event& event);
    void handleDifficulty(platform::events::Event& event);
    void stopListeningToButtons();
    void clear();

    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    std::shared_ptr<core::storage::IStorageManager> _stm;
    std::shared_ptr<core::ui::guiSystem::IGuiBuilder> _gui;
    std::shared_ptr<platform::display::DisplayObjectContainer> _background;
    std::vector<std::shared_ptr<core::ui::guiSystem::button::UIButton>> _buttons;
    ControlTree _tree;
    TextFieldPtr _description;
    bool _restore = false;
};

}  // namespace ui::panel
