/*
 * Stands in for the drawn board by turning the controller's calls into text lines that a test can
 * compare in order. The view keeps a pointer to the board data from initialize, and press reads it
 * to learn which letter lies at the cell. Input goes the other way: press dispatches an event on
 * the display object, so only listeners already attached to display() hear it.
 */
#pragma once

#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/board/IBoardView.h"
#include "platform/display/Sprite.h"
#include "support/game/GameplayFakeTileView.h"

#include <memory>
#include <string>
#include <vector>

namespace support::game {

// A board view that draws nothing and writes every call down as one line, such as
// "highlight 6 6 red". Its display object can be moved to test the stage conversions.
class GameplayRecordingBoardView : public ::game::gameplay::board::IBoardView {
public:
    // The data is kept by pointer, not copied, so it must live as long as press may be called, and
    // later changes on the board show through without another initialize. Cells that already hold
    // a symbol are logged row by row after "initialize", each with its owner at the end.
    void initialize(const ::game::gameplay::board::BoardData& data) override
    {
        _data = &data;
        note("initialize");
        for (int row = 0; row < data.rows(); ++row)
            for (int column = 0; column < data.columns(); ++column)
                if (data.at(row, column).hasSymbol())
                    note("restored " + cell(row, column) + " " + data.at(row, column).owner());
    }
    void updateSymbolAt(int row, int column, bool animated) override
    {
        note("update " + cell(row, column) + (animated ? " animated" : ""));
    }
    void freezeSymbolAt(int row, int column, const std::string& color) override
    {
        note("freeze " + cell(row, column) + " " + color);
    }
    void removeSymbolAt(int row, int column) override { note("remove " + cell(row, column)); }
    void highlightSymbolAt(int row, int column, const std::string& color, double) override
    {
        note("highlight " + cell(row, column) + " " + color);
    }
    void setColorToTileAt(int row, int column, const std::string& color) override
    {
        note("color " + cell(row, column) + " " + color);
    }
    void reset() override { note("reset"); }
    void showScoreAnimationAt(int row, int column, int score, bool asOpponent) override
    {
        note("score " + cell(row, column) + " " + std::to_string(score) + (asOpponent ? " opponent" : " user"));
    }
    void applyUserScorePlan(const ::game::gameplay::board::UserScorePlan* plan) override
    {
        // A null plan is stored as a default one, so lastPlan alone does not tell the two apart.
        // resetUserScorePlan leaves lastPlan as it was.
        lastPlan = plan ? *plan : ::game::gameplay::board::UserScorePlan{};
        note("plan");
    }
    void resetUserScorePlan() override { note("reset plan"); }
    std::shared_ptr<platform::display::DisplayObject> display() override { return _display; }

    // A press on this turn's tile at the cell, as the real view reports it: the touch is the
    // cell's centre on the stage.
    void press(int row, int column, bool tap = false, double tileSize = 50)
    {
        using ::game::gameplay::board::BoardEventType;
        // The column gives x and the row gives y. With size 50, cell row 6, column 7 has its
        // centre at (375, 325) on the board; a board placed at (16, 180) without scaling makes it
        // (391, 505) on the stage.
        const auto point = _display->localToGlobal({(column + 0.5) * tileSize, (row + 0.5) * tileSize});
        // Before initialize there is no data to read, so the tile gets an empty letter.
        auto tile = std::make_shared<GameplayFakeTileView>(_data ? _data->at(row, column).symbol() : "");
        lastTile = tile;
        _display->dispatchEventWith(
            tap ? BoardEventType::INTERNAL_TAP_SYMBOL_ON_BOARD : BoardEventType::INTERNAL_PRESS_SYMBOL_ON_BOARD, false,
            ::game::gameplay::board::BoardSymbolEventData{point.x, point.y, tile, row, column});
    }
    std::vector<std::string> callsStartingWith(const std::string& start) const
    {
        // The match is a plain prefix: "highlight 6 1" also finds "highlight 6 10 red", so end the
        // text with a space to pin down one cell.
        std::vector<std::string> found;
        for (const auto& call : calls)
            if (call.starts_with(start)) found.push_back(call);
        return found;
    }

    std::vector<std::string> calls;
    ::game::gameplay::board::UserScorePlan lastPlan;
    std::shared_ptr<GameplayFakeTileView> lastTile;

private:
    static std::string cell(int row, int column) { return std::to_string(row) + " " + std::to_string(column); }
    void note(std::string call) { calls.push_back(std::move(call)); }

    std::shared_ptr<platform::display::Sprite> _display = std::make_shared<platform::display::Sprite>();
    const ::game::gameplay::board::BoardData* _data = nullptr;
};

}  // namespace support::game
