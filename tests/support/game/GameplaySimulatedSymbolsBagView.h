/*
 * Plays the rack in memory so that a test can drag, exchange and fill blanks without pictures. A
 * drag starts with startDrag, which moves the tile from its slot into _dragged; dropAt announces
 * it on the engine topic, and the tile stays in hand until pickUpSymbol takes it or one of the
 * drive home calls returns it. An exchange runs through startExchange, select and submitExchange,
 * in that order. Its completion comes from the main Juggler, so it is announced only when that
 * clock is advanced.
 */
#pragma once

#include "core/eventbus/IVelEventBus.h"
#include "game/gameplay/bag/ISymbolsBagView.h"
#include "game/gameplay/bag/SymbolsBagEventType.h"
#include "game/gameplay/board/TileView.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Trace.h"
#include "platform/display/Sprite.h"
#include "setting/EventBusConstants.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace support::game {

// A rack view without pictures that keeps six slots of tiles with ids the way the real one
// does: a dragged tile bound to a slot, exchange selection, blanks given a letter, and the
// exchange completion 1.5 s after the swap.
class GameplaySimulatedSymbolsBagView : public ::game::gameplay::bag::ISymbolsBagView {
public:
    struct Tile {
        int id = 0;
        std::string letter;
    };

    GameplaySimulatedSymbolsBagView(std::shared_ptr<::core::eventbus::IVelEventBus> bus,
                                    const std::vector<std::string>& initialSymbols, int length)
        : _bus(std::move(bus)), _slots(length)
    {
        // The first tiles go through addNewSymbol to get slots and ids, then the log is emptied so
        // that it holds only what happens after construction. Symbols beyond the length find no
        // slot and are dropped.
        for (const auto& symbol : initialSymbols) addNewSymbol(symbol);
        calls.clear();
    }
    // The delayed completion captures this, so it must not stay in the Juggler after the view is
    // gone.
    ~GameplaySimulatedSymbolsBagView() override { platform::animation::Juggler::main().removeDelayedCalls(this); }

    // Rebuilds one member list on each call, so a reference held from before changes too. Empty
    // slots and the tile in hand are skipped, so an index here is not a slot number: slots a,
    // empty, c give {a, c}.
    const std::vector<std::string>& symbols() override
    {
        _letters.clear();
        for (const auto& slot : _slots)
            if (slot) _letters.push_back(slot->letter);
        return _letters;
    }
    void addNewSymbol(const std::string& symbol) override
    {
        calls.push_back("add " + symbol);
        // With no free slot the call is still logged, but no tile is made and no id is used up.
        if (const int slot = freeSlot(); slot >= 0) _slots[slot] = Tile{++_nextId, symbol};
    }
    void addAndDriveNewSymbol(const std::string& symbol, const platform::base::Point& from) override
    {
        calls.push_back("drive " + symbol + " from " + std::to_string(int(from.x)) + "," + std::to_string(int(from.y)));
        if (const int slot = freeSlot(); slot >= 0) _slots[slot] = Tile{++_nextId, symbol};
    }
    std::optional<std::string> pickUpSymbol(int id) override
    {
        // A wrong id leaves the tile in hand. After a successful pick up its slot is no longer
        // reserved and can take a new tile.
        if (!_dragged || _dragged->tile.id != id) return std::nullopt;
        const std::string letter = _dragged->tile.letter;
        _dragged.reset();
        return letter;
    }
    void forceCreateDraggedSymbol(double, double, const std::string& symbol) override { force(symbol); }
    void forceApplyDraggedSymbol(double, double, std::shared_ptr<::game::gameplay::bag::SymbolView> view) override
    {
        force(view ? view->symbol() : "?");
    }
    void driveHomeDraggedSymbol(bool) override
    {
        calls.push_back("home");
        settleDragged();
    }
    void driveHomeTappedSymbol() override
    {
        calls.push_back("home tapped");
        settleDragged();
    }
    void startExchange() override
    {
        _exchanging = true;
        _selected.clear();
        _selectedLetters.clear();
    }
    const std::vector<std::string>& symbolsToExchange() override { return _selectedLetters; }
    void submitExchange(const std::optional<std::vector<std::string>>& symbols) override
    {
        // An absent list and an empty one are logged alike as "none"; both just end the exchange,
        // with no completion event.
        calls.push_back(std::string("submitExchange") + (symbols && !symbols->empty() ? " letters" : " none"));
        _exchanging = false;
        if (symbols && !symbols->empty() && !_selected.empty()) {
            // Letters are matched in the order of selection, not of slots: selecting slot 4 and
            // then 1 with letters a, b puts a in slot 4 and b in slot 1. The tiles keep their ids,
            // and the shorter list sets how many change. The selected slots must still hold their
            // tiles.
            for (std::size_t i = 0; i < _selected.size() && i < symbols->size(); ++i)
                _slots[_selected[i]]->letter = (*symbols)[i];
            // Passing this as the target lets reset and the destructor cancel the call.
            platform::animation::Juggler::main().delayCall(
                [this] {
                    _bus->dispatchBusEventWith(::game::gameplay::bag::SymbolsBagEventType::EXCHANGE_COMPLETE, {},
                                               setting::EventBusConstants::TOPIC_ENGINE);
                },
                1.5, this);
        }
        _selected.clear();
        _selectedLetters.clear();
    }
    void setValueToTileWithId(const std::string& value, int id) override
    {
        for (auto& slot : _slots)
            if (slot && slot->id == id && slot->letter == "*") slot->letter = value;
    }
    void submitValuesForBlankTiles() override {}
    void stopSelectingBlank() override {}
    void lock() override {}
    void unlock() override {}
    void reset() override
    {
        calls.push_back("reset");
        // Drops a completion still on its way, which would otherwise be announced in the next
        // game. The id counter goes on, so tiles of the next game get new ids.
        platform::animation::Juggler::main().removeDelayedCalls(this);
        for (auto& slot : _slots) slot.reset();
        _dragged.reset();
        _exchanging = false;
        _selected.clear();
        _selectedLetters.clear();
    }
    void destroy() override {}
    std::shared_ptr<platform::display::DisplayObject> display() override { return _display; }

    // What the player does with a finger: take a slot's tile, drop it at a stage point.
    void startDrag(int slot)
    {
        // The slot must hold a tile. It is copied before the slot is emptied, and the slot number
        // stays with it as its way home.
        _dragged = Dragged{*_slots[slot], slot};
        _slots[slot].reset();
    }
    void dropAt(double globalX, double globalY)
    {
        // Needs a drag in progress. The letter and id are put in the event data first, so a
        // listener may pick the tile up during the dispatch.
        _bus->dispatchBusEventWith(
            ::game::gameplay::bag::SymbolsBagEventType::DROP_SYMBOL_OUTSIDE_BAG,
            ::game::gameplay::bag::SymbolDropData{globalX, globalY, _dragged->tile.letter, _dragged->tile.id},
            setting::EventBusConstants::TOPIC_ENGINE);
    }
    // The slot holding the letter, or -1.
    int slotOf(const std::string& letter) const
    {
        // The leftmost of equal letters wins. Check for -1 before passing the result to startDrag,
        // which uses it as an index.
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (_slots[i] && _slots[i]->letter == letter) return static_cast<int>(i);
        return -1;
    }
    void select(int slot)
    {
        if (!_exchanging || !_slots[slot]) return;
        _selected.push_back(slot);
        _selectedLetters.push_back(_slots[slot]->letter);
    }
    const std::optional<Tile>& slot(int index) const { return _slots[index]; }
    bool dragging() const { return _dragged.has_value(); }
    bool exchanging() const { return _exchanging; }

    std::vector<std::string> calls;

private:
    struct Dragged {
        Tile tile;
        int slot;
    };

    int freeSlot() const
    {
        // The slot of the tile in hand counts as taken although it is empty, so that the tile can
        // go home. With six slots full and the tile of slot 2 being dragged, the result is -1.
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (!_slots[i] && !(_dragged && _dragged->slot == static_cast<int>(i))) return static_cast<int>(i);
        return -1;
    }
    void force(const std::string& letter)
    {
        // There is at most one tile in hand. A forced tile reserves the first free slot but enters
        // it only when driven home.
        if (_dragged)
            return platform::base::trace(
                "Error :: Sorry, but you can't force me create draggable tile - i already have it");
        const int slot = freeSlot();
        if (slot < 0)
            return platform::base::trace(
                "Error :: Sorry, but you can't force me create draggable tile - i don't have free cell for it");
        _dragged = Dragged{Tile{++_nextId, letter}, slot};
    }
    void settleDragged()
    {
        if (_dragged) _slots[_dragged->slot] = _dragged->tile;
        _dragged.reset();
    }

    std::shared_ptr<::core::eventbus::IVelEventBus> _bus;
    std::shared_ptr<platform::display::Sprite> _display = std::make_shared<platform::display::Sprite>();
    std::vector<std::optional<Tile>> _slots;
    std::optional<Dragged> _dragged;
    bool _exchanging = false;
    std::vector<int> _selected;
    std::vector<std::string> _selectedLetters;
    std::vector<std::string> _letters;
    int _nextId = 0;
};

}  // namespace support::game
