#pragma once

#include "ui/panel/BasePanel.h"
#include "ui/panel/gamepanel/IGamePanel.h"

#include <map>
#include <memory>
#include <string>

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace game::gameplay::bag {
class ISymbolsBagView;
}  // namespace game::gameplay::bag
namespace platform::display {
class Image;
}  // namespace platform::display
namespace platform::events {
class Event;
}  // namespace platform::events

namespace ui::panel::gamepanel {

class KeyboardUI;

// The screen the game is played on: score boards and names, the unsubmitted-score tab, the
// board and rack views of the controller, the fund counter, the four action buttons (Recall
// doubles as Cancel in exchange mode), Options and the blank-letter keyboard. It follows the
// turn through the controller's and the views' bus events. Options is locked with the other
// controls, so no screen can open over a turn still under way. Opened once, never closed.
class GamePanel : public BasePanel, public IGamePanel {
public:
    // The tab slides under the player's board while a word is scored, and back.
    static constexpr double TAB_IN_X = 100;
    static constexpr double TAB_OUT_X = 192;
    static constexpr double TAB_SLIDE_S = 0.2;
    // Exchange needs more tiles than this in the fund.
    static constexpr int EXCHANGE_MIN_FUND = 5;
    static constexpr double KEYBOARD_X = 20;
    static constexpr double KEYBOARD_Y = 25;
    static constexpr double ICON_MARGIN = 2;

    explicit GamePanel(core::IApplicationContext* context);
    ~GamePanel() override;

    void initializeWithGameplay(game::gameplay::controller::IGameplayController& controller) override;
    // All four counters back to "0".
    void reset() override;
    void dispose() override;

    // The texts the screen made, by their names ("user_score", "fund", "btn_submit_label", ...).
    std::shared_ptr<core::ui::components::textfield::VelTextField> textOf(const std::string& name) const;

protected:
    void assetsLoaded() override;

private:
    using Handler = void (GamePanel::*)(platform::events::Event&);

    void initializeContent();
    void initializeViewElements();
    void listenToBus(bool on);
    void makeLabel(const std::string& button, const std::string& key);
    void makeText(const std::string& name, const std::string& parent, double width, double height,
                  const std::string& text, const std::string& font, double x, double y);
    void setText(const std::string& name, const std::string& value);
    void setEnabled(const std::string& button, bool on);
    void setVisible(const std::string& element, bool on);
    void setPressHandler(const std::string& button, Handler& current, Handler next);
    void backToRecall();
    void backToSubmitWord();
    void slideTab(double x);
    void showFund();
    bool tilesPlaced() const;
    bool hasScored() const;
    bool practice() const;
    int fund() const;
    void showAd();
    void updateOpponentIcon();

    // Presses
    void handlePressOptions(platform::events::Event& event);
    void handlePressWordList(platform::events::Event& event);
    void handlePressRecallFromBoardToBag(platform::events::Event& event);
    void handlePressExchange(platform::events::Event& event);
    void handlePressCancelExchange(platform::events::Event& event);
    void handlePressSubmitWord(platform::events::Event& event);
    void handlePressSubmitExchange(platform::events::Event& event);

    // Bus events
    void handleUserStartsSubmitValidWord(platform::events::Event& event);
    void handleUpdateScore(platform::events::Event& event);
    void handleLockButtons(platform::events::Event& event);
    void handleUnlockButtons(platform::events::Event& event);
    void handleUserFinishedDrag(platform::events::Event& event);
    void handleDifficultySelected(platform::events::Event& event);
    void handlePressOnBlankSymbol(platform::events::Event& event);
    void handleOpponentFinishTurn(platform::events::Event& event);
    void handleUserFinishTurn(platform::events::Event& event);
    void handleSelectSymbolToExchange(platform::events::Event& event);
    void handleDeSelectSymbolToExchange(platform::events::Event& event);

    // The blank-letter keyboard
    void handleSymbolSelectorSelect(platform::events::Event& event);
    void handleSymbolSelectorPressClose(platform::events::Event& event);
    void closeSymbolSelectorPanel();
    void listenToKeyboard(bool on);
    void listenToExchangeSelection(bool on);

    std::shared_ptr<core::ui::guiSystem::IGuiBuilder> _gui;
    std::shared_ptr<core::assets::textureManager::ITextureManager> _tm;
    game::gameplay::controller::IGameplayController* _gamePlay = nullptr;
    std::shared_ptr<game::gameplay::bag::ISymbolsBagView> _bagView;
    ControlTree _tree;
    std::map<std::string, TextFieldPtr> _texts;
    std::unique_ptr<KeyboardUI> _symbolSelector;
    int _selectedInBagBlankTileId = -1;
    std::shared_ptr<platform::display::Image> _opponentIcon;
    Handler _recallHandler = nullptr;
    Handler _submitHandler = nullptr;
    bool _listening = false;
};

}  // namespace ui::panel::gamepanel
