#pragma once

#include "game/gameplay/bag/ISymbolsBagView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::gameplay::bag {

// The player's rack. Its letters live in the rack view, which the rack model owns and which
// the rest of the engine reaches only through it.
class SymbolsBag {
public:
    static constexpr int MAX_LENGTH = 6;

    // view: the rack view, already holding the initial letters.
    explicit SymbolsBag(std::shared_ptr<ISymbolsBagView> view, int maxLength = MAX_LENGTH);

    const std::shared_ptr<ISymbolsBagView>& view() const { return _view; }
    const std::vector<std::string>& symbols() const { return _view->symbols(); }
    int maxLength() const { return _maxLength; }
    const std::vector<std::string>& symbolsToExchange() const { return _view->symbolsToExchange(); }

    void pickUpSymbol(int id) { _view->pickUpSymbol(id); }
    void forceCreateDraggedSymbol(double globalX, double globalY, const std::string& symbol);
    void forceApplyDraggedSymbol(double globalX, double globalY, std::shared_ptr<SymbolView> symbolView);
    void driveHomeDraggedSymbol() { _view->driveHomeDraggedSymbol(true); }
    void driveHomeTappedSymbol() { _view->driveHomeTappedSymbol(); }
    void addNewSymbols(const std::optional<std::vector<std::string>>& symbols);
    void driveSymbolsFromBoardToBag(const std::optional<std::vector<std::string>>& symbols) { addNewSymbols(symbols); }
    // Each letter flies from its point, or from the last point given before it, or from (0, 0).
    void addAndDriveNewSymbols(const std::vector<std::string>& symbols,
                               const std::vector<platform::base::Point>& symbolsCoords);
    void startExchange() { _view->startExchange(); }
    void submitExchange(const std::optional<std::vector<std::string>>& symbols) { _view->submitExchange(symbols); }
    void setValueToTileWithId(const std::string& value, int id) { _view->setValueToTileWithId(value, id); }
    void submitValuesForBlankTiles() { _view->submitValuesForBlankTiles(); }
    void reset() { _view->reset(); }
    void destroy();

private:
    std::shared_ptr<ISymbolsBagView> _view;
    int _maxLength;
};

}  // namespace game::gameplay::bag
