#pragma once

#include <string>

namespace game::gameplay::bag {

// The rack view's events, all on the engine topic.
class SymbolsBagEventType {
public:
    static inline const std::string DROP_SYMBOL_OUTSIDE_BAG = "symbolbageventtype.drop_symbol_outside_bag";
    static inline const std::string DROP_SYMBOL_IN_BAG = "symbolbageventtype.drop_symbol_in_bag";
    static inline const std::string PRESS_ON_BLANK_SYMBOL = "symbolbageventtype.press_on_blank_symbol";
    static inline const std::string SELECT_SYMBOL_TO_EXCHANGE = "symbolbageventtype.select_symbol_to_exchange";
    static inline const std::string EXCHANGE_COMPLETE = "symbolbageventtype.exchange_complete";  // no data
    static inline const std::string DESELECT_ALL_SYMBOLS_TO_EXCHANGE =
        "symbolbageventtype.deselect_all_symbols_to_exchange";
};

// DROP_SYMBOL_OUTSIDE_BAG, DROP_SYMBOL_IN_BAG, PRESS_ON_BLANK_SYMBOL: where the tile was let go.
struct SymbolDropData {
    double globalX = 0;
    double globalY = 0;
    std::string symbol;
    int id = 0;
};

// SELECT_SYMBOL_TO_EXCHANGE and DESELECT_ALL_SYMBOLS_TO_EXCHANGE.
struct SymbolSelectionData {
    std::string symbol;
    int id = 0;
};

}  // namespace game::gameplay::bag
