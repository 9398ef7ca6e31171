#pragma once

#include "ui/panel/dialog/DialogPanel.h"

namespace ui::panel::dialog {

// The restart confirmation: a yes/no dialog. Yes reports the abandoned game play (Quit, with
// the score handed in at opening) and the end of the session, then asks the flow to restart;
// No sends the player back to the game.
class AreYouSureQuitPanel : public DialogPanel {
public:
    // The level the game uses in all its game-play reports.
    static inline const std::string LEVEL = "0";

    explicit AreYouSureQuitPanel(core::IApplicationContext* context);

protected:
    void assetsLoaded() override;
    void handleYesButtonClick(platform::events::Event& event) override;
    void handleNoButtonClick(platform::events::Event& event) override;

private:
    void send(const std::string& event);

    int _score = 0;
};

}  // namespace ui::panel::dialog
