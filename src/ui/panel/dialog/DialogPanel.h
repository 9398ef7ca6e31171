#pragma once

#include "ui/panel/BasePanel.h"

#include <memory>
#include <string>

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace platform::events {
class Event;
}  // namespace platform::events
namespace game::gameplay::event {
struct ShowMessageData;
}  // namespace game::gameplay::event

namespace ui::panel::dialog {

// The message dialog: one text and no, one (Ok) or two (Yes, No) answer buttons, by the
// message's kind. The answer leaves as "event.gui.exitConfirmationPanel.closed" with positive
// true for Yes only; the buttons stop listening first, so presses during the fade-out send
// nothing. The screen flow closes it.
class DialogPanel : public BasePanel {
public:
    static constexpr double LABEL_FONT_SIZE = 40;
    static constexpr double MESSAGE_FONT_SIZE = 40;
    static constexpr double THINKING_FONT_SIZE = 60;
    // The message's centre, as a fraction of back's height below its top.
    static constexpr double MESSAGE_Y = 0.4;
    static constexpr double NO_BUTTONS_MESSAGE_Y = 0.55;
    static constexpr double THINKING_MESSAGE_Y = 0.65;
    static constexpr double MESSAGE_WIDTH = 0.9;
    static constexpr double MESSAGE_HEIGHT = 0.7;

    explicit DialogPanel(core::IApplicationContext* context);
    ~DialogPanel() override;

    void dispose() override;

protected:
    void assetsLoaded() override;
    virtual void handleYesButtonClick(platform::events::Event& event);
    virtual void handleNoButtonClick(platform::events::Event& event);

    // Builds the layout, the buttons of the kind and the message.
    void buildContent(const game::gameplay::event::ShowMessageData& message);
    void stopListeningToButtons();
    void sendAnswer(bool positive);

    ControlTree _tree;
    std::shared_ptr<core::ui::guiSystem::IGuiBuilder> _gui;
    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    TextFieldPtr _text;
};

}  // namespace ui::panel::dialog
