#pragma once

#include <string>

namespace ui::panel::gamepanel {

// The game screen's controls as its layout file names them, and where the screen puts its texts.
// The first two help pages picture the game screen in layouts of their own with the same names
// and the same placements, except where a value below says the help picture has its own.
class GameScreenLayout {
public:
    // Controls of the layout.
    static inline const std::string USER_SCORE_BOARD = "user_score_board";
    static inline const std::string OPPONENT_SCORE_BOARD = "opponent_score_board";
    static inline const std::string USER_SUBSCORE_BOARD = "user_subscore_board";  // the unsubmitted-score tab
    static inline const std::string BTN_OPTIONS = "btn_options";
    static inline const std::string GRID_CONTAINER = "grid_container";
    static inline const std::string BAG_CONTAINER = "bag_container";
    static inline const std::string BTN_EXCHANGE = "btn_exchange";
    static inline const std::string BTN_SUBMIT = "btn_submit";
    static inline const std::string BTN_RECALL = "btn_recall";
    static inline const std::string BTN_WORDLIST = "btn_wordlist";
    static inline const std::string BAG_EXCHANGE_CONTAINER = "bag_exchange_container";
    static inline const std::string BAG_ICON = "bag_icon";  // the fund counter sits on it
    static inline const std::string BLANK_SELECTION = "blank_selection";

    // The rack's place inside bag_container, in design units.
    static constexpr double BAG_X = 5;
    static constexpr double BAG_Y = 4;

    // A score's box and place, as shares of its score board.
    static constexpr double SCORE_WIDTH = 0.42;
    static constexpr double SCORE_HEIGHT = 0.5;
    static constexpr double SCORE_Y = 0.5;
    static constexpr double USER_TEXT_X = 0.55;
    static constexpr double OPPONENT_TEXT_X = 0.03;
    static constexpr double SCORE_FONT_SIZE = 70;

    // The unsubmitted score: its width as a share of the tab, its place in design units.
    static constexpr double TAB_TEXT_WIDTH = 0.9;
    static constexpr double TAB_TEXT_X = 4;
    static constexpr double TAB_TEXT_Y = 12;
    static constexpr double HELP_TAB_TEXT_Y = 8;  // the help picture's tab shows its number higher

    // The fund counter's box as shares of the bag icon. The game screen puts the counter's centre
    // at FUND_X, FUND_Y of the icon's unscaled size; the help picture puts its top-left corner at
    // HELP_FUND_X, HELP_FUND_Y of the icon as drawn.
    static constexpr double FUND_WIDTH = 0.9;
    static constexpr double FUND_HEIGHT = 0.6;
    static constexpr double FUND_X = 0.5;
    static constexpr double FUND_Y = 0.75;
    static constexpr double HELP_FUND_X = 0.06;
    static constexpr double HELP_FUND_Y = 0.45;
    static constexpr double FUND_FONT_SIZE = 30;

    // A button's label fills the lower half of the button, this much narrower than it.
    static constexpr double LABEL_HEIGHT = 0.5;
    static constexpr double LABEL_MARGIN = 2;
    static constexpr double LABEL_FONT_SIZE = 25;
};

}  // namespace ui::panel::gamepanel
