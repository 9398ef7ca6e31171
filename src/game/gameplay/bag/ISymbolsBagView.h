#pragma once

#include "platform/base/Point.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace game::gameplay::bag {

class SymbolView;

// What the rack model asks of the rack view: six slots filled from the lowest free one, the
// dragged tile, the exchange selection and the blanks' letters.
class ISymbolsBagView {
public:
    virtual ~ISymbolsBagView() = default;

    // The letters of the occupied slots in slot order; the same list object every call.
    virtual const std::vector<std::string>& symbols() = 0;
    // Into the lowest free slot; nothing when all are full.
    virtual void addNewSymbol(const std::string& symbol) = 0;
    // The same, flying in from a stage point.
    virtual void addAndDriveNewSymbol(const std::string& symbol, const platform::base::Point& fromGlobalP) = 0;
    // Lets the dragged tile with that id go onto the board and gives its letter; none for another id.
    virtual std::optional<std::string> pickUpSymbol(int id) = 0;
    virtual void forceCreateDraggedSymbol(double globalX, double globalY, const std::string& symbol) = 0;
    // Takes a tile lifted off the board back as the dragged tile.
    virtual void forceApplyDraggedSymbol(double globalX, double globalY, std::shared_ptr<SymbolView> symbolView) = 0;
    virtual void driveHomeDraggedSymbol(bool animated) = 0;
    virtual void driveHomeTappedSymbol() = 0;
    virtual void startExchange() = 0;
    // The letters of the selected tiles; the same list until the exchange ends.
    virtual const std::vector<std::string>& symbolsToExchange() = 0;
    // Ends the selection; with letters, swaps the selected tiles to them.
    virtual void submitExchange(const std::optional<std::vector<std::string>>& symbols) = 0;
    virtual void setValueToTileWithId(const std::string& value, int id) = 0;
    virtual void submitValuesForBlankTiles() = 0;
    // The keyboard closed: the blank being given a letter shows its plain face again.
    virtual void stopSelectingBlank() = 0;
    // The tiles stop listening until unlock; a drive home that ends meanwhile leaves them so.
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual void reset() = 0;
    // The view leaves the display tree and lets go of what it holds.
    virtual void destroy() = 0;

    // The view as a display object of the scene graph.
    virtual std::shared_ptr<platform::display::DisplayObject> display() = 0;
};

}  // namespace game::gameplay::bag
