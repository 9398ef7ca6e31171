#pragma once

#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "game/gameplay/bag/ISymbolsBagView.h"
#include "platform/base/Point.h"
#include "platform/base/Rectangle.h"
#include "platform/display/Sprite.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace game::gameplay::bag {

class SymbolView;

// The player's rack on screen and the only keeper of its letters: six slots side by side at one
// pitch (tile width plus GAP). A tile is dragged, reordered, dropped on the board, driven home,
// selected for an exchange or, when wild, tapped to choose its letter. A tile being dragged is
// in no slot, but its slot stays reserved for it. Every refused operation writes an "Error :: "
// trace and changes nothing. Tiles are reused through a pool; ids only grow.
class SymbolsBagView : public platform::display::Sprite, public ISymbolsBagView {
public:
    using TextureManagerPtr = std::shared_ptr<core::assets::textureManager::ITextureManager>;
    using SoundManagerPtr = std::shared_ptr<core::sounds::soundManager::ISoundManager>;
    using BusPtr = std::shared_ptr<core::eventbus::IVelEventBus>;
    using TilePtr = std::shared_ptr<SymbolView>;

    static constexpr int SPEED = 4000;                      // rack units per second, on the vertical distance
    static constexpr double MIN_DRIVE_TIME = 0.2;           // s
    static constexpr double EXCHANGE_SWAP_TIME = 0.3;       // s each way
    static constexpr double EXCHANGE_SWAP_STAGGER = 0.1;    // s between two tiles
    static constexpr double EXCHANGE_COMPLETE_DELAY = 1.5;  // s after the submit

    SymbolsBagView(TextureManagerPtr tm, SoundManagerPtr sm, BusPtr bus, const std::vector<std::string>& initialSymbols,
                   int length, double scaleFactor);
    ~SymbolsBagView() override;

    int maxLength() const { return _maxLength; }
    double pitch() const { return _tileBounds.width; }
    // Null for an empty slot or one outside the rack.
    SymbolView* tileAt(int slot) const;
    SymbolView* draggedSymbol() const { return _currentDraggedSymbol.get(); }
    int reservedSlot() const { return _currentDraggedSymbolCellIndex; }
    bool enabled() const { return _enabled; }
    // The area a dragged tile must overlap to count as over the rack, in rack coordinates.
    const platform::base::Rectangle& initialBounds() const { return _initialBounds; }

    const std::vector<std::string>& symbols() override;
    void addNewSymbol(const std::string& symbol) override;
    void addAndDriveNewSymbol(const std::string& symbol, const platform::base::Point& fromGlobalP) override;
    std::optional<std::string> pickUpSymbol(int id) override;
    void forceCreateDraggedSymbol(double globalX, double globalY, const std::string& symbol) override;
    void forceApplyDraggedSymbol(double globalX, double globalY, std::shared_ptr<SymbolView> symbolView) override;
    void driveHomeDraggedSymbol(bool animated = true) override;
    void driveHomeTappedSymbol() override;
    void startExchange() override;
    const std::vector<std::string>& symbolsToExchange() override;
    void submitExchange(const std::optional<std::vector<std::string>>& symbols) override;
    void setValueToTileWithId(const std::string& value, int id) override;
    void submitValuesForBlankTiles() override;
    void stopSelectingBlank() override;
    void lock() override;
    void unlock() override;
    void reset() override;
    void destroy() override;
    std::shared_ptr<platform::display::DisplayObject> display() override { return shared_from_this(); }

private:
    enum class TouchBehaviour { Drag, SelectToExchange };

    TilePtr fromPool(const std::string& symbol);
    void toPool(const TilePtr& tile);
    void listenTo(SymbolView& tile, bool listen);
    void listenToSlots(bool listen);
    int slotOf(const SymbolView* tile) const;
    double slotX(int slot) const { return slot * pitch(); }
    // The nearest empty slot, the lower one on a tie; with -1 the first empty one. -1 when full.
    int findFreeCellIndexNearestTo(int index = -1) const;
    // The first empty slot that no dragged tile has reserved.
    int firstFreeSlot() const;
    double driveTime(double y) const;

    void handleTouchEvent(platform::display::TouchEvent& event);
    void handleDrag(platform::display::TouchEvent& event, const TilePtr& tile);
    void handleSelectToExchange(platform::display::TouchEvent& event, const TilePtr& tile);
    void selectBlank(const TilePtr& tile, double globalX, double globalY);
    // The slot a tile taken over from the board would go to, or -1 with the refusal's trace.
    int slotForForcedDrag() const;
    void carry(const TilePtr& tile, int slot, double globalX, double globalY);
    void takeDragged(const TilePtr& tile, const platform::base::Point& anchor, int slot);
    void moveDragged(double globalX, double globalY);
    bool overRack() const;
    int hoveredSlot() const;
    // Moves the tiles between the hovered slot and the nearest empty one by one slot, so that the
    // hovered slot becomes free for the dragged tile; false when no slot is empty.
    bool makeRoomAt(int hovered);
    void dropDragged(double globalX, double globalY);
    void clearDrag();
    void onStageTouch(platform::display::TouchEvent& event);
    void stopWaitingForStage();
    void swapTile(const TilePtr& tile, int order, const std::string& symbol);

    TextureManagerPtr _tm;
    SoundManagerPtr _sm;
    BusPtr _bus;
    double _scaleFactor;
    int _maxLength;
    double _gap;
    std::vector<TilePtr> _tiles;
    TilePtr _currentDraggedSymbol;
    int _currentDraggedSymbolCellIndex = -1;
    std::deque<TilePtr> _pool;
    std::optional<std::vector<TilePtr>> _tilesToExchange;  // in selection order
    int _numTilesToExchange = 0;
    std::vector<std::string> _symbolsToExchange;
    std::vector<std::string> _symbols;
    TouchBehaviour _touchEventHandler = TouchBehaviour::Drag;
    TilePtr _blankSelectedTile;
    bool _enabled = true;
    platform::base::Rectangle _tileBounds;
    platform::base::Rectangle _initialBounds;
    // Where the finger holds the dragged tile, in the tile's own space at rack scale.
    platform::base::Point _initialiAnchorPosition;
    std::weak_ptr<platform::display::DisplayObject> _waitingStage;
};

}  // namespace game::gameplay::bag
