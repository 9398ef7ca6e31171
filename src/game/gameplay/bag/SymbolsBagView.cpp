/*
 * Keeps the rack's tiles in a fixed row of slots, lets the player drag them, tap a blank to choose
 * its letter or mark tiles for exchange, and reports the outcome on the bus. A tile in use sits in
 * a slot or is the one being dragged; spare ones wait in a pool. Touches enter through
 * handleTouchEvent, which sends them to the drag or the exchange handler according to the current
 * mode. A tile dropped outside the rack stays the dragged one until pickUpSymbol takes it or
 * driveHomeDraggedSymbol brings it back. The enabled flag is checked again when a flight ends, so
 * lock also holds for tiles in the air.
 */
#include "game/gameplay/bag/SymbolsBagView.h"

#include "game/gameplay/bag/SymbolView.h"
#include "game/gameplay/bag/SymbolsBagEventType.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Trace.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "setting/SoundConstants.h"
#include "utils/Utility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::gameplay::bag {

namespace {

using platform::animation::Juggler;
using platform::base::Point;
using platform::display::DisplayTween;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using setting::PlatformSpecificUIConstants;
using setting::SoundConstants;

const std::string BLANK = "*";
constexpr double SWAP_CURVE_Y = -200;
constexpr double SWAP_CURVINESS = 2;
constexpr double SWAP_SCALE = 0.5;
constexpr double SWAP_ROTATION = -std::numbers::pi;

// The comparisons are strict, so rectangles that share only an edge do not overlap: one that ends
// at x = 50 misses one that starts at 50.
bool overlaps(const platform::base::Rectangle& a, const platform::base::Rectangle& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

// Deals the first letters into the slots from the left. With length 6, eight letters fill six
// slots and two are dropped, while four letters leave the last two slots empty.
SymbolsBagView::SymbolsBagView(TextureManagerPtr tm, SoundManagerPtr sm, BusPtr bus,
                               const std::vector<std::string>& initialSymbols, int length, double scaleFactor)
    : _tm(std::move(tm)),
      _sm(std::move(sm)),
      _bus(std::move(bus)),
      _scaleFactor(scaleFactor),
      _maxLength(length),
      _gap(PlatformSpecificUIConstants::UI_BAG_TILE_GAP * scaleFactor),
      _tiles(length)
{
    const auto face = _tm->getTextureInAtlas(setting::AssetsHelper::GRID_BAG_TILE);
    const double tileWidth = face ? face->width() : 0;
    const double tileHeight = face ? face->height() : 0;
    // This size stays fixed, and moveDragged updates only x and y. The width includes the gap to
    // the next tile, the height is the bare face.
    _tileBounds.width = tileWidth + _gap;
    _tileBounds.height = tileHeight;
    const int dealt = std::min<int>(length, int(initialSymbols.size()));
    for (int slot = 0; slot < dealt; ++slot) {
        auto tile = fromPool(initialSymbols[slot]);
        addChild(tile);
        tile->setPosition(slotX(slot), 0);
        listenTo(*tile, true);
        _tiles[slot] = std::move(tile);
    }
    // The area that counts as over the rack: from the first slot to the right edge of the last
    // tile dealt, without a gap after it.
    if (dealt > 0) _initialBounds = {0, 0, slotX(dealt - 1) + tileWidth, tileHeight};
}

// The stage listener is registered with this object, so it must go first. The delayed exchange
// call holds only the bus and would still announce completion for a rack that no longer exists.
SymbolsBagView::~SymbolsBagView()
{
    stopWaitingForStage();
    Juggler::main().removeDelayedCalls(this);
}

// Null means either an empty slot or an index outside the rack.
SymbolView* SymbolsBagView::tileAt(int slot) const
{
    return slot >= 0 && slot < _maxLength ? _tiles[slot].get() : nullptr;
}

// Compares pointers and gives -1 for a tile that is in no slot, such as the dragged one. Pass a
// real tile: null would match the first empty slot.
int SymbolsBagView::slotOf(const SymbolView* tile) const
{
    for (int slot = 0; slot < _maxLength; ++slot)
        if (_tiles[slot].get() == tile) return slot;
    return -1;
}

// Slots rest at y = 0, so y is the height still to cover. Sideways distance does not count, and a
// tile already level with the row takes the minimum time.
double SymbolsBagView::driveTime(double y) const
{
    return std::max(std::abs(y) / SPEED, MIN_DRIVE_TIME);
}

// New or reused, the tile gets a fresh id, so an id kept from its earlier use no longer finds it.
// The caller still has to add it to the display, place it and listen to it.
SymbolsBagView::TilePtr SymbolsBagView::fromPool(const std::string& symbol)
{
    TilePtr tile;
    if (_pool.empty()) {
        tile = std::make_shared<SymbolView>(_tm, symbol, _scaleFactor);
    } else {
        tile = std::move(_pool.front());
        _pool.pop_front();
        tile->setSymbol(symbol);
    }
    tile->setId(utils::Utility::generateUniqueId());
    return tile;
}

// Takes the tile off the display and stops its tweens, but does not clear the slot or the drag
// that held it. Callers do that, otherwise a tile handed out again would still be in use
// elsewhere.
void SymbolsBagView::toPool(const TilePtr& tile)
{
    _pool.push_back(tile);
    tile->reset();
    Juggler::main().removeTweens(tile.get());
    listenTo(*tile, false);
    tile->setPosition(0, 0);
    // A tile stopped in the middle of a swap comes back upright and whole.
    tile->setRotation(0);
    tile->setScale(1);
    // A blank's letter choice made the other tiles untouchable; a new game starts with all of them live.
    tile->setTouchable(true);
    tile->removeFromParent();
}

void SymbolsBagView::listenTo(SymbolView& tile, bool listen)
{
    if (listen)
        tile.addEventListener(TouchEvent::TOUCH, this, &SymbolsBagView::handleTouchEvent);
    else
        tile.removeEventListener(TouchEvent::TOUCH, this, &SymbolsBagView::handleTouchEvent);
}

// The dragged tile is in no slot, so callers that mean it too must handle it separately.
void SymbolsBagView::listenToSlots(bool listen)
{
    for (const auto& tile : _tiles)
        if (tile) listenTo(*tile, listen);
}

// A negative index asks for the first empty slot. Otherwise the closest one wins, and on a tie the
// left one: for index 2 with slots 0 and 4 empty, both are 2 away and 0 is returned. A full rack
// gives -1.
int SymbolsBagView::findFreeCellIndexNearestTo(int index) const
{
    int found = -1;
    for (int slot = 0; slot < _maxLength; ++slot) {
        if (_tiles[slot]) continue;
        if (index < 0) return slot;
        if (found < 0 || std::abs(slot - index) < std::abs(found - index)) found = slot;
    }
    return found;
}

// Passes over the slot reserved for the dragged tile, so that a letter arriving during a drag does
// not take its place.
int SymbolsBagView::firstFreeSlot() const
{
    for (int slot = 0; slot < _maxLength; ++slot)
        if (!_tiles[slot] && slot != _currentDraggedSymbolCellIndex) return slot;
    return -1;
}

// Rebuilt from left to right on each call into one shared list, so a reference from an earlier
// call changes too. The dragged tile's letter is not included.
const std::vector<std::string>& SymbolsBagView::symbols()
{
    _symbols.clear();
    for (const auto& tile : _tiles)
        if (tile) _symbols.push_back(tile->symbol());
    return _symbols;
}

// Without a free slot the letter is dropped silently. On a locked rack the tile arrives without a
// listener, which unlock adds later.
void SymbolsBagView::addNewSymbol(const std::string& symbol)
{
    const int slot = firstFreeSlot();
    if (slot < 0) return;
    auto tile = fromPool(symbol);
    tile->setPosition(slotX(slot), 0);
    if (_enabled) listenTo(*tile, true);
    addChild(tile);
    _tiles[slot] = std::move(tile);
}

void SymbolsBagView::addAndDriveNewSymbol(const std::string& symbol, const Point& fromGlobalP)
{
    const int slot = firstFreeSlot();
    if (slot < 0) return;
    auto tile = fromPool(symbol);
    // The slot is taken before the flight starts, so the next letter of the same batch finds the
    // next slot and symbols() already counts this one.
    _tiles[slot] = tile;
    addChild(tile);
    const Point from = globalToLocal(fromGlobalP);
    tile->setPosition(from.x, from.y);
    auto drive = std::make_shared<DisplayTween>(tile, driveTime(from.y));
    drive->moveTo(slotX(slot), 0);
    // The animation can outlast the rack, so the callback holds the rack weakly and checks it
    // before use.
    drive->onComplete([self = weak_from_this(), tile] {
        const auto alive = self.lock();
        if (!alive) return;
        Juggler::main().removeTweens(tile.get());
        // A lock that came during the flight holds.
        auto& rack = static_cast<SymbolsBagView&>(*alive);
        if (rack._enabled && rack.slotOf(tile.get()) >= 0) rack.listenTo(*tile, true);
    });
    Juggler::main().add(drive);
}

// Gives up the dragged tile only; the id of a tile resting in a slot yields nothing.
std::optional<std::string> SymbolsBagView::pickUpSymbol(int id)
{
    if (!_currentDraggedSymbol || _currentDraggedSymbol->id() != id) return std::nullopt;
    auto tile = _currentDraggedSymbol;
    // Copied, because symbol() refers to the tile's own field and toPool resets the tile.
    const std::string symbol = tile->symbol();
    clearDrag();
    toPool(tile);
    return symbol;
}

// Finds a home for a tile that other code puts under the finger. It refuses with -1 and a trace
// while another tile is dragged or when the rack is full.
int SymbolsBagView::slotForForcedDrag() const
{
    if (_currentDraggedSymbol) {
        platform::base::trace("Error :: Sorry, but you can't force me create draggable tile - i already have it");
        return -1;
    }
    const int slot = findFreeCellIndexNearestTo();
    if (slot < 0)
        platform::base::trace(
            "Error :: Sorry, but you can't force me create draggable tile - i don't have free cell for it");
    return slot;
}

void SymbolsBagView::forceCreateDraggedSymbol(double globalX, double globalY, const std::string& symbol)
{
    if (const int slot = slotForForcedDrag(); slot >= 0) carry(fromPool(symbol), slot, globalX, globalY);
}

// The tile keeps the id it came with, whereas forceCreateDraggedSymbol gives its tile a new one. A
// null tile is ignored.
void SymbolsBagView::forceApplyDraggedSymbol(double globalX, double globalY, TilePtr tile)
{
    if (const int slot = slotForForcedDrag(); slot >= 0 && tile) carry(tile, slot, globalX, globalY);
}

// The slot is only reserved and stays empty until the tile goes home. takeDragged has to run
// before moveDragged, which needs both the dragged tile and its anchor.
void SymbolsBagView::carry(const TilePtr& tile, int slot, double globalX, double globalY)
{
    // The finger holds it by its centre.
    takeDragged(tile, {tile->faceWidth() / 2, tile->faceHeight() / 2}, slot);
    listenTo(*tile, true);
    moveDragged(globalX, globalY);
}

void SymbolsBagView::takeDragged(const TilePtr& tile, const Point& anchor, int slot)
{
    _currentDraggedSymbol = tile;
    _currentDraggedSymbolCellIndex = slot;
    _initialiAnchorPosition = anchor;
    addChild(tile);
}

// Needs a dragged tile. A finger at (130, 20) in the rack's space with the anchor (30, 25) puts
// the tile at (100, -5). The bounds follow, as overRack and hoveredSlot read those and not the
// tile.
void SymbolsBagView::moveDragged(double globalX, double globalY)
{
    const Point local = globalToLocal({globalX, globalY});
    _currentDraggedSymbol->setPosition(local.x - _initialiAnchorPosition.x, local.y - _initialiAnchorPosition.y);
    _tileBounds.x = _currentDraggedSymbol->x();
    _tileBounds.y = _currentDraggedSymbol->y();
}

bool SymbolsBagView::overRack() const
{
    return overlaps(_tileBounds, _initialBounds);
}

// Half a pitch is added so the nearest slot wins: with a pitch of 60, x = 85 gives 115 / 60, slot
// 1, and x = 95 gives 125 / 60, slot 2. Positions beyond either end are clamped to the first or
// last slot.
int SymbolsBagView::hoveredSlot() const
{
    return std::clamp(int((_tileBounds.x + pitch() / 2) / pitch()), 0, _maxLength - 1);
}

// Empties the hovered slot by shifting the tiles between it and the nearest free slot by one
// place. It fails, moving nothing, only when no slot is free.
bool SymbolsBagView::makeRoomAt(int hovered)
{
    const int free = findFreeCellIndexNearestTo(hovered);
    if (free < 0) return false;
    if (free > hovered) {
        // Starts next to the free slot so that each tile moves into an empty one. For A B C _ with
        // slot 1 hovered, C goes to slot 3, then B to slot 2, which leaves A _ B C.
        for (int slot = free - 1; slot >= hovered; --slot) {
            _tiles[slot + 1] = std::move(_tiles[slot]);
            _tiles[slot + 1]->setX(_tiles[slot + 1]->x() + pitch());
        }
    } else {
        // The mirrored case: for _ B C D with slot 2 hovered, B goes to slot 0, then C to slot 1,
        // which leaves B C _ D.
        for (int slot = free + 1; slot <= hovered; ++slot) {
            _tiles[slot - 1] = std::move(_tiles[slot]);
            _tiles[slot - 1]->setX(_tiles[slot - 1]->x() - pitch());
        }
    }
    _tiles[hovered].reset();
    return true;
}

// Ends the drag but leaves the tile on the display where it is. The caller needs its own pointer
// to it beforehand, to put it in a slot or in the pool.
void SymbolsBagView::clearDrag()
{
    if (_currentDraggedSymbol) listenTo(*_currentDraggedSymbol, false);
    _currentDraggedSymbol.reset();
    _currentDraggedSymbolCellIndex = -1;
}

void SymbolsBagView::handleTouchEvent(TouchEvent& event)
{
    auto* target = dynamic_cast<SymbolView*>(event.currentTarget());
    if (!target) return;
    // An owning pointer, since the handlers store the tile as dragged, selected or marked for
    // exchange.
    const auto tile = std::static_pointer_cast<SymbolView>(target->shared_from_this());
    if (_touchEventHandler == TouchBehaviour::Drag)
        handleDrag(event, tile);
    else
        handleSelectToExchange(event, tile);
}

void SymbolsBagView::handleDrag(TouchEvent& event, const TilePtr& tile)
{
    const auto touches = event.getTouches(tile.get());
    // Touches with another id are ignored, so a second finger cannot take over the drag.
    if (touches.empty() || touches.front()->id() != 0) return;
    const auto& touch = *touches.front();

    // A wild tile cannot be dragged. Letting go of it opens the letter choice, unless another tile
    // is being carried at that moment.
    if (tile->wild()) {
        if (touch.phase() == TouchPhase::Ended && _currentDraggedSymbolCellIndex < 0)
            selectBlank(tile, touch.globalX(), touch.globalY());
        return;
    }
    switch (touch.phase()) {
    case TouchPhase::Began: {
        const int slot = slotOf(tile.get());
        if (_currentDraggedSymbol || slot < 0) return;
        _sm->playSound(SoundConstants::SND_TILE_PICK_UP);
        // A tile caught while it still drives home stops where it is.
        Juggler::main().removeTweens(tile.get());
        takeDragged(tile, {pitch() / 2, _tileBounds.height / 2}, slot);
        // The slot is emptied but its index stays reserved, so the tile can return there and
        // firstFreeSlot does not give it away.
        _tiles[slot].reset();
        moveDragged(touch.globalX(), touch.globalY());
        return;
    }
    case TouchPhase::Moved:
        if (tile != _currentDraggedSymbol) return;
        moveDragged(touch.globalX(), touch.globalY());
        if (overRack()) {
            const int hovered = hoveredSlot();
            // The gap follows the finger: for a tile taken from slot 1 and held over slot 3, the
            // tiles in 2 and 3 move left and 3 becomes its home. Over an empty slot nothing
            // changes yet; dropDragged chooses it if the finger lifts there.
            if (_tiles[hovered] && makeRoomAt(hovered)) _currentDraggedSymbolCellIndex = hovered;
        }
        return;
    case TouchPhase::Ended:
        if (tile != _currentDraggedSymbol) return;
        _sm->playSound(SoundConstants::SND_TILE_DROP);
        dropDragged(touch.globalX(), touch.globalY());
        return;
    default: return;
    }
}

void SymbolsBagView::dropDragged(double globalX, double globalY)
{
    // Where the finger lifts counts, also after a flick that sent no move on the way.
    moveDragged(globalX, globalY);
    // Gathered now because driving home ends the drag and clears the pointer.
    const SymbolDropData data{globalX, globalY, _currentDraggedSymbol->symbol(), _currentDraggedSymbol->id()};
    if (!overRack())
        return _bus->dispatchBusEventWith(SymbolsBagEventType::DROP_SYMBOL_OUTSIDE_BAG, data,
                                          setting::EventBusConstants::TOPIC_ENGINE);
    // Over a tile the others make room as a move there would, so the tile always goes home.
    const int hovered = hoveredSlot();
    if (!_tiles[hovered] || makeRoomAt(hovered)) _currentDraggedSymbolCellIndex = hovered;
    // Goes home before the event is sent, so a listener that asks for symbols() already finds this
    // letter in its slot.
    driveHomeDraggedSymbol();
    _bus->dispatchBusEventWith(SymbolsBagEventType::DROP_SYMBOL_IN_BAG, data, setting::EventBusConstants::TOPIC_ENGINE);
}

void SymbolsBagView::selectBlank(const TilePtr& tile, double globalX, double globalY)
{
    _sm->playSound(SoundConstants::SND_BUTTON_CLICK);
    // Tiles that are not blank stay out of reach until submitValuesForBlankTiles revives them or
    // they return to the pool.
    for (const auto& other : _tiles)
        if (other && !other->blank()) {
            other->setTouchable(false);
            listenTo(*other, false);
        }
    if (_blankSelectedTile && _blankSelectedTile != tile) _blankSelectedTile->showDeSelectionWild();
    _blankSelectedTile = tile;
    tile->showSelectionWild();
    _bus->dispatchBusEventWith(SymbolsBagEventType::PRESS_ON_BLANK_SYMBOL,
                               SymbolDropData{globalX, globalY, tile->symbol(), tile->id()},
                               setting::EventBusConstants::TOPIC_ENGINE);
}

// Ends the drag by giving the tile its reserved slot, or the first free one if that has been
// filled meanwhile. If no slot is left, the tile goes to the pool.
void SymbolsBagView::driveHomeDraggedSymbol(bool animated)
{
    if (!_currentDraggedSymbol) return;
    const auto tile = _currentDraggedSymbol;
    int slot = _currentDraggedSymbolCellIndex;
    if (slot < 0 || _tiles[slot]) slot = firstFreeSlot();
    clearDrag();
    if (slot < 0) return toPool(tile);
    _tiles[slot] = tile;
    if (!animated) {
        tile->setPosition(slotX(slot), 0);
        if (_enabled) listenTo(*tile, true);
        return;
    }
    // No slot reacts while the tile flies. The completion callback restores all of them, unless
    // the rack was locked in the meantime.
    listenToSlots(false);
    const double time = driveTime(tile->y());
    tile->showDefaultView();
    auto drive = std::make_shared<DisplayTween>(tile, time);
    drive->moveTo(slotX(slot), 0);
    drive->onComplete([self = weak_from_this()] {
        const auto alive = self.lock();
        if (!alive) return;
        auto& rack = static_cast<SymbolsBagView&>(*alive);
        if (rack._enabled) rack.listenToSlots(true);
    });
    Juggler::main().add(drive);
}

// Waits for the finger to lift before sending the tile home; until then it remains the dragged one
// but ignores touches. Without a stage there is no release to wait for, so it goes at once.
void SymbolsBagView::driveHomeTappedSymbol()
{
    if (!_currentDraggedSymbol) return;
    listenTo(*_currentDraggedSymbol, false);
    listenToSlots(false);
    auto* stage = this->stage();
    if (!stage) return driveHomeDraggedSymbol();
    _waitingStage = stage->weak_from_this();
    stage->addEventListener(TouchEvent::TOUCH, this, &SymbolsBagView::onStageTouch);
}

void SymbolsBagView::onStageTouch(TouchEvent& event)
{
    for (const auto& touch : event.touches())
        if (touch.id() == 0 && touch.phase() == TouchPhase::Ended) {
            // Stops listening first, so that later releases on the stage do not come back here.
            stopWaitingForStage();
            return driveHomeDraggedSymbol();
        }
}

// Uses the stage remembered at the start of the wait, as the rack may have left it since. Does
// nothing when no wait is on.
void SymbolsBagView::stopWaitingForStage()
{
    if (const auto stage = _waitingStage.lock())
        stage->removeEventListener(TouchEvent::TOUCH, this, &SymbolsBagView::onStageTouch);
    _waitingStage.reset();
}

void SymbolsBagView::startExchange()
{
    _touchEventHandler = TouchBehaviour::SelectToExchange;
}

// Each tap lifts a tile out of the row or puts it back. Blanks can be marked like other tiles, and
// the list keeps the order of the taps, which submitExchange uses to hand out the new letters.
void SymbolsBagView::handleSelectToExchange(TouchEvent& event, const TilePtr& tile)
{
    const auto touches = event.getTouches(tile.get());
    if (touches.empty()) return;
    if (!_tilesToExchange) _tilesToExchange.emplace();
    const auto& touch = *touches.front();
    const int slot = slotOf(tile.get());
    if (touch.id() != 0 || touch.phase() != TouchPhase::Ended || slot < 0) return;
    _sm->playSound(SoundConstants::SND_BUTTON_CLICK);
    auto& selected = *_tilesToExchange;
    const auto found = std::find(selected.begin(), selected.end(), tile);
    const SymbolSelectionData data{tile->symbol(), tile->id()};
    if (found == selected.end()) {
        tile->setPosition((PlatformSpecificUIConstants::UI_EXCHANGE_TILE_GAP_X +
                           slot * PlatformSpecificUIConstants::UI_EXCHANGE_TILE_WIDTH) *
                              _scaleFactor,
                          PlatformSpecificUIConstants::UI_EXCHANGE_TILE_GAP_Y * _scaleFactor);
        selected.push_back(tile);
        // Only going from none to one marked tile is announced, and below only going back to none.
        // Marking A and B, then unmarking A and B, sends two events: a selection for A and a
        // deselection for B.
        if (_numTilesToExchange++ == 0)
            _bus->dispatchBusEventWith(SymbolsBagEventType::SELECT_SYMBOL_TO_EXCHANGE, data,
                                       setting::EventBusConstants::TOPIC_ENGINE);
    } else {
        tile->setPosition(slotX(slot), 0);
        selected.erase(found);
        if (--_numTilesToExchange == 0)
            _bus->dispatchBusEventWith(SymbolsBagEventType::DESELECT_ALL_SYMBOLS_TO_EXCHANGE, data,
                                       setting::EventBusConstants::TOPIC_ENGINE);
    }
}

// Collected in tap order by the first call that finds marked tiles, then kept until submitExchange
// or reset clears it.
const std::vector<std::string>& SymbolsBagView::symbolsToExchange()
{
    if (_symbolsToExchange.empty() && _tilesToExchange)
        for (const auto& tile : *_tilesToExchange) _symbolsToExchange.push_back(tile->symbol());
    return _symbolsToExchange;
}

// Pairs the new letters with the marked tiles in tap order. With C, A and F marked and the letters
// X and Y, C becomes X, A becomes Y and F returns with its old letter. No letters at all means the
// exchange is called off.
void SymbolsBagView::submitExchange(const std::optional<std::vector<std::string>>& symbols)
{
    std::deque<std::string> letters;
    if (symbols) letters.assign(symbols->begin(), symbols->end());
    const bool anySelected = _tilesToExchange && !_tilesToExchange->empty();
    bool animated = false;
    int order = 0;
    if (_tilesToExchange)
        for (const auto& tile : *_tilesToExchange) {
            // Back in its slot before the swap starts, since swapTile works out its curve from the
            // tile's present x.
            tile->setPosition(slotX(slotOf(tile.get())), 0);
            if (!letters.empty()) {
                _sm->playSound(SoundConstants::SND_EXCHANGE_TILE_TO_BAG);
                swapTile(tile, order, letters.front());
                letters.pop_front();
                animated = true;
            }
            ++order;
        }
    _tilesToExchange.reset();
    _symbolsToExchange.clear();
    _numTilesToExchange = 0;
    _touchEventHandler = TouchBehaviour::Drag;
    if (anySelected) _sm->playSound(SoundConstants::SND_RECALL);
    // An exchange without any swap sends no completion event.
    if (!animated) return;
    // Runs on a fixed delay rather than on the end of the last swap. Registering it under this
    // object lets reset and destroy cancel it.
    Juggler::main().delayCall(
        [bus = _bus] {
            bus->dispatchBusEventWith(SymbolsBagEventType::EXCHANGE_COMPLETE, {},
                                      setting::EventBusConstants::TOPIC_ENGINE);
        },
        EXCHANGE_COMPLETE_DELAY, this);
}

// Flies the tile to the exchange bag and back along the same curve, starting later the higher its
// order. At scale 3, a tile at x = 300 bends through (150, -600).
void SymbolsBagView::swapTile(const TilePtr& tile, int order, const std::string& symbol)
{
    auto swap = std::make_shared<DisplayTween>(tile, EXCHANGE_SWAP_TIME, platform::animation::Transitions::linear);
    swap->setDelay(order * EXCHANGE_SWAP_STAGGER);
    swap->moveAlong({{tile->x() * 0.5, SWAP_CURVE_Y * _scaleFactor},
                     {PlatformSpecificUIConstants::UI_EXCHANGE_BAG_X, PlatformSpecificUIConstants::UI_EXCHANGE_BAG_Y}},
                    SWAP_CURVINESS);
    swap->rotateTo(SWAP_ROTATION).scaleTo(SWAP_SCALE);
    // Two runs, the second one backwards, so the turn and the shrinking are undone and the tile
    // ends upright in its slot. The repeat callback falls between them, at the bag, where the
    // letter changes.
    swap->setRepeatCount(2).setReverse(true);
    std::weak_ptr<SymbolView> weakTile = tile;
    swap->onRepeat([sm = _sm, weakTile, symbol] {
        const auto turning = weakTile.lock();
        if (!turning) return;
        sm->playSound(SoundConstants::SND_EXCHANGE_TILE_FROM_BAG);
        turning->setSymbol(symbol);
        // A real letter dealt to a former blank has to be confirmed, or the tile would stay wild
        // and could not be dragged. A new blank remains wild.
        if (symbol != BLANK) turning->unwild();
    });
    swap->onComplete([weakTile] {
        if (const auto done = weakTile.lock()) Juggler::main().removeTweens(done.get());
    });
    Juggler::main().add(swap);
}

// Only wild tiles take a value, and the tile stays wild, so its letter can still be changed until
// submitValuesForBlankTiles. The other wild tiles lose their selected look.
void SymbolsBagView::setValueToTileWithId(const std::string& value, int id)
{
    for (const auto& tile : _tiles) {
        if (!tile || !tile->wild()) continue;
        if (tile->id() == id)
            tile->setSymbol(value);
        else
            tile->showDeSelectionWild();
    }
}

// The look depends on whether a letter was chosen, which blank() tells. The other tiles remain out
// of reach until submitValuesForBlankTiles.
void SymbolsBagView::stopSelectingBlank()
{
    if (!_blankSelectedTile) return;
    if (_blankSelectedTile->blank())
        _blankSelectedTile->showBlankDeselectionWild();
    else
        _blankSelectedTile->showApplySymbolToWild();
    _blankSelectedTile.reset();
}

// Confirms the chosen letters, then revives the tiles that selectBlank had disabled. Blanks
// without a letter are passed over, as selectBlank leaves them live.
void SymbolsBagView::submitValuesForBlankTiles()
{
    for (const auto& tile : _tiles)
        if (tile && tile->wild() && !tile->blank()) tile->unwild();
    for (const auto& tile : _tiles)
        if (tile && !tile->blank()) {
            tile->setTouchable(true);
            if (_enabled) listenTo(*tile, true);
        }
}

// A tile being carried is not sent home; it stays where it is and stops following the finger until
// unlock.
void SymbolsBagView::lock()
{
    _enabled = false;
    listenToSlots(false);
    if (_currentDraggedSymbol) listenTo(*_currentDraggedSymbol, false);
}

void SymbolsBagView::unlock()
{
    _enabled = true;
    listenToSlots(true);
    if (_currentDraggedSymbol) listenTo(*_currentDraggedSymbol, true);
}

// Empties the rack for another game and lifts any lock. Dropping the delayed call keeps an
// exchange still under way from reporting its completion into the new game.
void SymbolsBagView::reset()
{
    _enabled = true;
    Juggler::main().removeDelayedCalls(this);
    stopWaitingForStage();
    for (auto& tile : _tiles)
        if (tile) {
            toPool(tile);
            tile.reset();
        }
    if (_currentDraggedSymbol) {
        Juggler::main().removeTweens(_currentDraggedSymbol.get());
        _currentDraggedSymbol->removeFromParent();
    }
    clearDrag();
    _tilesToExchange.reset();
    _symbolsToExchange.clear();
    _symbols.clear();
    _numTilesToExchange = 0;
    _touchEventHandler = TouchBehaviour::Drag;
    _blankSelectedTile.reset();
}

void SymbolsBagView::destroy()
{
    stopWaitingForStage();
    Juggler::main().removeDelayedCalls(this);
    // Listener and tweens go before the tile is destroyed, so that neither can reach it
    // afterwards.
    const auto release = [this](const TilePtr& tile) {
        listenTo(*tile, false);
        Juggler::main().removeTweens(tile.get());
        tile->removeFromParent();
        tile->destroy();
    };
    for (auto& tile : _tiles)
        if (tile) release(tile);
    for (auto& tile : _pool) release(tile);
    if (_currentDraggedSymbol) {
        listenTo(*_currentDraggedSymbol, false);
        _currentDraggedSymbol->removeFromParent();
    }
    // Keeps the full number of empty slots, because the loops over the rack run up to the maximum
    // length without checking the size.
    _tiles.assign(_maxLength, nullptr);
    _pool.clear();
    _currentDraggedSymbol.reset();
    _currentDraggedSymbolCellIndex = -1;
    _blankSelectedTile.reset();
    _tilesToExchange.reset();
    removeFromParent();
}

}  // namespace game::gameplay::bag
