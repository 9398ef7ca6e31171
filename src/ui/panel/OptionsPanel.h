#pragma once

#include "ui/panel/BasePanel.h"

#include <memory>
#include <string>

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace core::storage {
class IStorageManager;
}  // namespace core::storage
namespace platform::display {
class Image;
}  // namespace platform::display
namespace platform::events {
class Event;
}  // namespace platform::events

namespace ui::panel {

// The options over the game: restart, help, the sound toggle and Continue. The toggle mutes or
// unmutes effects and music together, following the effects alone, and stores the choice; it
// works any number of times. The other three buttons each end the screen with one event.
class OptionsPanel : public BasePanel {
public:
    static constexpr double TITLE_FONT_SIZE = 40;
    static constexpr double TITLE_WIDTH = 0.8;   // of back
    static constexpr double TITLE_HEIGHT = 0.2;  // of back
    static constexpr double TITLE_Y = 0.2;       // of back
    static constexpr double CONTINUE_FONT_SIZE = 26;
    static constexpr double CONTINUE_X = 9;
    static constexpr double CONTINUE_BOX = 0.8;      // of the button, both ways
    static constexpr double CONTINUE_PIVOT_Y = 0.4;  // of the label's box

    explicit OptionsPanel(core::IApplicationContext* context);
    ~OptionsPanel() override;

    void dispose() override;

protected:
    void assetsLoaded() override;
    void handlePressClose(platform::events::Event& event);
    void handlePressQuit(platform::events::Event& event);
    void handlePressHelp(platform::events::Event& event);
    void handlePressSound(platform::events::Event& event);

private:
    void buildContinue();
    std::shared_ptr<platform::display::Image> addCentredPicture(const std::string& button, const std::string& region);
    void showSoundIcon(bool muted);
    void leaveWith(const std::string& event);
    void listen(bool on);

    std::shared_ptr<platform::display::Image> _soundIcon;
    std::shared_ptr<core::storage::IStorageManager> _storage;
    ControlTree _tree;
    std::shared_ptr<core::ui::guiSystem::IGuiBuilder> _gui;
    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    TextFieldPtr _title;
};

}  // namespace ui::panel
