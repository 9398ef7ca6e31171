#pragma once

#include "ui/panel/BasePanel.h"

#include <memory>

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace platform::display {
class DisplayObject;
}  // namespace platform::display
namespace platform::events {
class Event;
}  // namespace platform::events
namespace game::gameplay::event {
struct GameEndData;
}  // namespace game::gameplay::event

namespace ui::panel {

// The end of a game: why it ended, both scores and the medal flying onto the winner's portrait;
// equal scores count as the player's win here. Practice shows "game over" and the player's
// portrait alone. Play again sends one "event.gui.gameend.closed".
class GameEndPanel : public BasePanel {
public:
    static constexpr double PLAY_AGAIN_FONT_SIZE = 40;
    static constexpr double PLAY_AGAIN_WIDTH = 0.9;  // of the button's contents
    static constexpr double PLAY_AGAIN_MARGIN = 2;   // taken off the button's height
    // Texts: font size, box and centre, as shares of back.
    static constexpr double REASON_FONT_SIZE = 28;
    static constexpr double REASON_WIDTH = 0.9, REASON_HEIGHT = 0.2, REASON_Y = 0.22;
    static constexpr double USER_SCORE_FONT_SIZE = 60;
    static constexpr double USER_SCORE_WIDTH = 0.9, USER_SCORE_HEIGHT = 0.2, USER_SCORE_Y = 0.375;
    static constexpr double PRACTICE_USER_SCORE_Y = 0.35;
    static constexpr double OPPONENT_SCORE_FONT_SIZE = 28;
    static constexpr double OPPONENT_SCORE_WIDTH = 0.5, OPPONENT_SCORE_HEIGHT = 0.1, OPPONENT_SCORE_Y = 0.76;
    static constexpr double TEXT_X = 0.5;
    // The medal: shares of its laid-out size, so that it keeps the size the layout gave it.
    static constexpr double MEDAL_REST_OFFSET = 6;  // scaled
    static constexpr double MEDAL_FLY_OFFSET = 6;   // not scaled
    static constexpr double MEDAL_START_SCALE = 0.3;
    static constexpr double MEDAL_FLY_SCALE = 2;
    static constexpr double MEDAL_REST_SCALE = 0.7;
    static constexpr double MEDAL_FLY_SECONDS = 0.3;
    static constexpr double MEDAL_SETTLE_DELAY = 0.4;
    static constexpr double MEDAL_SETTLE_SECONDS = 0.3;

    explicit GameEndPanel(core::IApplicationContext* context, bool useFading = true);
    ~GameEndPanel() override;

    const TextFieldPtr& reasonText() const { return _reasonText; }
    const TextFieldPtr& userScoreText() const { return _userScoreText; }
    // Null in practice.
    const TextFieldPtr& opponentScoreText() const { return _opponentScoreText; }

    void dispose() override;

protected:
    void assetsLoaded() override;
    void initializeContent();
    void handleCloseButtonClick(platform::events::Event& event);

private:
    platform::display::DisplayObject* element(const std::string& name) const;
    TextFieldPtr addText(const std::string& text, const std::string& font, double size, double width, double height,
                         double y);
    void buildOpponentSide(const game::gameplay::event::GameEndData& result, bool win);
    void buildPractice();
    void flyMedalTo(platform::display::DisplayObject& portrait);

    ControlTree _tree;
    std::shared_ptr<core::ui::guiSystem::IGuiBuilder> _gui;
    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    TextFieldPtr _userScoreText;
    TextFieldPtr _opponentScoreText;
    TextFieldPtr _reasonText;
    std::shared_ptr<platform::display::DisplayObject> _opponentIcon;
    std::shared_ptr<platform::display::DisplayObject> _back;
};

}  // namespace ui::panel
