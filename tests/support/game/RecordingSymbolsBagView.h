/*
 * Answers the rack interface from a plain list of letters and writes the commands it receives down
 * as text. Only adding, reset and takeOut change the letters; picking up, driving home and
 * exchanging are merely recorded. A test therefore plays those effects itself, with takeOut for a
 * tile that left the rack and selected for the letters to exchange. Reads such as symbols() leave
 * no line.
 */
#pragma once

#include "game/gameplay/bag/ISymbolsBagView.h"
#include "platform/display/Sprite.h"

#include <string>
#include <vector>

namespace support::game {

// A rack view that keeps its letters in slot order and writes down every call it gets.
class RecordingSymbolsBagView : public ::game::gameplay::bag::ISymbolsBagView {
public:
    // The initial letters are taken as they are, without a log line and without being cut to the
    // length.
    explicit RecordingSymbolsBagView(std::vector<std::string> initialSymbols = {}, int length = 6)
        : _slots(std::move(initialSymbols)), _length(length)
    {}

    // Returns the live list, so a reference held by the caller shows later additions and removals.
    const std::vector<std::string>& symbols() override { return _slots; }
    void addNewSymbol(const std::string& symbol) override
    {
        calls.push_back("addNewSymbol " + symbol);
        // A full rack drops the letter, though the call is already logged: with length 6, a
        // seventh letter appears in calls only.
        if (static_cast<int>(_slots.size()) < _length) _slots.push_back(symbol);
    }
    void addAndDriveNewSymbol(const std::string& symbol, const platform::base::Point& from) override
    {
        // The conversion to int cuts the fraction off, so 12.9 is written as 12.
        calls.push_back("addAndDriveNewSymbol " + symbol + " " + std::to_string(int(from.x)) + "," +
                        std::to_string(int(from.y)));
        if (static_cast<int>(_slots.size()) < _length) _slots.push_back(symbol);
    }
    std::optional<std::string> pickUpSymbol(int id) override
    {
        calls.push_back("pickUpSymbol " + std::to_string(id));
        // There are no tile ids here, so the caller is told each time that no such tile is in
        // hand.
        return std::nullopt;
    }
    void forceCreateDraggedSymbol(double x, double y, const std::string& symbol) override
    {
        calls.push_back("forceCreateDraggedSymbol " + std::to_string(int(x)) + "," + std::to_string(int(y)) + " " +
                        symbol);
    }
    void forceApplyDraggedSymbol(double x, double y, std::shared_ptr<::game::gameplay::bag::SymbolView>) override
    {
        calls.push_back("forceApplyDraggedSymbol " + std::to_string(int(x)) + "," + std::to_string(int(y)));
    }
    void driveHomeDraggedSymbol(bool animated) override
    {
        calls.push_back(std::string("driveHomeDraggedSymbol ") + (animated ? "animated" : "at once"));
    }
    void driveHomeTappedSymbol() override { calls.push_back("driveHomeTappedSymbol"); }
    void startExchange() override { calls.push_back("startExchange"); }
    const std::vector<std::string>& symbolsToExchange() override { return selected; }
    void submitExchange(const std::optional<std::vector<std::string>>& symbols) override
    {
        // An absent list gives "submitExchange null", an empty one just "submitExchange", and the
        // letters a and b give "submitExchange a b".
        std::string call = "submitExchange";
        if (!symbols)
            call += " null";
        else
            for (const auto& s : *symbols) call += " " + s;
        calls.push_back(call);
    }
    void setValueToTileWithId(const std::string& value, int id) override
    {
        calls.push_back("setValueToTileWithId " + value + " " + std::to_string(id));
    }
    void submitValuesForBlankTiles() override { calls.push_back("submitValuesForBlankTiles"); }
    void stopSelectingBlank() override { calls.push_back("stopSelectingBlank"); }
    void lock() override { calls.push_back("lock"); }
    void unlock() override { calls.push_back("unlock"); }
    void reset() override
    {
        calls.push_back("reset");
        // Only the letters go; calls and selected keep their content across a reset.
        _slots.clear();
    }
    void destroy() override { calls.push_back("destroy"); }
    std::shared_ptr<platform::display::DisplayObject> display() override { return _display; }

    // Takes a tile out of its slot, as a drag onto the board does.
    void takeOut(std::size_t slot) { _slots.erase(_slots.begin() + slot); }

    std::vector<std::string> calls;
    // Filled by the test and returned by symbolsToExchange; startExchange does not clear it.
    std::vector<std::string> selected;

private:
    // The list has no gaps: taking out slot 1 of a, b, c leaves a, c, so c moves to slot 1.
    // takeOut needs a slot below the current size.
    std::vector<std::string> _slots;
    int _length;
    std::shared_ptr<platform::display::Sprite> _display = std::make_shared<platform::display::Sprite>();
};

}  // namespace support::game
