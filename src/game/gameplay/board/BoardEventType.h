#pragma once

#include <memory>
#include <string>

namespace game::gameplay::board {

class TileView;

// The board's events, all on the engine topic.
class BoardEventType {
public:
    static inline const std::string PRESS_SYMBOL_ON_BOARD = "boardeventtype.start_drag_symbol_on_board";
    static inline const std::string TAP_SYMBOL_ON_BOARD = "boardeventtype.tap_symbol_on_board";
    static inline const std::string UI_EVENT_HIGHLITING_COMPLETE = "uiEventHighlitingComplete";
    static inline const std::string UI_EVENT_SCORE_FLY_COMPLETE = "uiEventScoreFlyComplete";
    // Sent by the board view on itself, not on the bus, with a BoardSymbolEventData.
    static inline const std::string INTERNAL_PRESS_SYMBOL_ON_BOARD = "boardeventtype.internal_press_symbol_on_board";
    static inline const std::string INTERNAL_TAP_SYMBOL_ON_BOARD = "boardeventtype.internal_tap_symbol_on_board";
};

// PRESS_SYMBOL_ON_BOARD and TAP_SYMBOL_ON_BOARD: the touch in stage coordinates and the cell.
struct BoardSymbolEventData {
    double globalX = 0;
    double globalY = 0;
    std::shared_ptr<TileView> symbolView;
    int row = 0;
    int column = 0;
};

// UI_EVENT_HIGHLITING_COMPLETE carries an empty record.
struct HighlightingCompleteData {};

struct ScoreFlyCompleteData {
    bool opponent = false;  // whose score flew
};

}  // namespace game::gameplay::board
