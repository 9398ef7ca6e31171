#pragma once

#include "ui/panel/BasePanel.h"

#include <memory>
#include <string>
#include <vector>

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace core::ui::components::textfield {
class VelInputTextField;
}  // namespace core::ui::components::textfield
namespace game::gameplay::bag {
class SymbolView;
}  // namespace game::gameplay::bag
namespace game::gameplay::intellect {
class IWordsDictionary;
}  // namespace game::gameplay::intellect
namespace platform::display {
class TouchEvent;
}  // namespace platform::display
namespace platform::events {
class Event;
}  // namespace platform::events
namespace ui::panel::gamepanel {
class KeyboardUI;
}  // namespace ui::panel::gamepanel

namespace ui::panel {

// Looks up the player's words by their first letters (the mask, upper case, at most 13) during a
// game. The mask grows from the rack's tiles as they were at opening, the letter keyboard and
// typing, and shrinks with Backspace; every change searches again and shows up to 32 words in two
// columns. The keyboard's Close sends "event.gui.gui_word_list_closed" once.
class WordListPanel : public BasePanel {
public:
    static constexpr int MAX_MASK = 13;
    static constexpr int COLUMN_LINES = 16;
    static constexpr int COLUMNS = 2;
    static constexpr double COLUMN_WIDTH = 320, COLUMN_HEIGHT = 520;
    static constexpr double COLUMN_X = 10, COLUMN_Y = 10, COLUMN_GAP = 14;
    static constexpr double COLUMN_FONT_SIZE = 26;
    static constexpr double KEYBOARD_X = 20, KEYBOARD_Y = 778;
    static constexpr double INPUT_FONT_SIZE = 80;
    static constexpr double INPUT_Y = 10;
    static constexpr double RACK_X = 35, RACK_Y = 14;
    static constexpr double RACK_GAP = 20;

    explicit WordListPanel(core::IApplicationContext* context, bool useFading = true);
    ~WordListPanel() override;

    const std::string& mask() const { return _mask; }
    const TextFieldPtr& firstColumn() const { return _tf1Column; }
    const TextFieldPtr& secondColumn() const { return _tf2Column; }
    core::ui::components::textfield::VelInputTextField* input() const { return _input.get(); }
    const std::vector<std::shared_ptr<game::gameplay::bag::SymbolView>>& rack() const { return _bag; }
    gamepanel::KeyboardUI* keyboard() const { return _keyboard.get(); }

    // Up to 16 words in the first column and 16 more in the second; none clears both.
    void drawWords(const std::vector<std::string>* words);

    void dispose() override;

protected:
    void assetsLoaded() override;

private:
    void drawRack(const std::vector<std::string>& letters);
    void addLetter(const std::string& letter);
    void setMask(std::string mask);
    void search();
    void onTile(platform::display::TouchEvent& event);
    void onKey(platform::events::Event& event);
    void onClose(platform::events::Event& event);
    void onBackspace(platform::events::Event& event);
    void onTyped(platform::events::Event& event);

    std::shared_ptr<core::ui::guiSystem::IGuiBuilder> _gui;
    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    ControlTree _tree;
    TextFieldPtr _tf1Column;
    TextFieldPtr _tf2Column;
    std::unique_ptr<gamepanel::KeyboardUI> _keyboard;
    std::shared_ptr<core::ui::components::textfield::VelInputTextField> _input;
    std::string _mask;
    std::vector<std::shared_ptr<game::gameplay::bag::SymbolView>> _bag;
    game::gameplay::intellect::IWordsDictionary* _wd = nullptr;
};

}  // namespace ui::panel
