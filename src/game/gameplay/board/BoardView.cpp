/*
 * Shows the board as a grid of cell views and carries out the board model's orders on them cell by
 * cell. initialize must come first, since it builds the grid that the other calls look cells up
 * in. Orders run down from here to a cell and on to its tile. Presses run up: the touch handler
 * takes the tile out of its cell and reports it as an event on this view itself. Tile flights and
 * the score label run on the shared main juggler, so their tweens are removed before a tile or the
 * label is reused or dropped.
 */
#include "game/gameplay/board/BoardView.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/board/TileView.h"
#include "game/gameplay/board/cell/CellView.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Trace.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Scheduler.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "setting/config/MultiplierType.h"

namespace game::gameplay::board {

namespace {

using platform::animation::Juggler;
using platform::display::DisplayTween;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using setting::PlatformSpecificUIConstants;
using setting::config::MultiplierType;

constexpr double OPPONENT_TILE_FLY_TIME = 0.5;
constexpr int SCORE_TEXT_SIZE = 180;
constexpr double SCORE_FONT_SIZE = 60;
// The label waits out the delay before it moves, so a score arrives 0.2 + 0.4 = 0.6 after
// showScoreAnimationAt.
constexpr double SCORE_FLY_DELAY = 0.2;
constexpr double SCORE_FLY_TIME = 0.4;

platform::base::Point scaled(const platform::base::Point& point, double factor)
{
    return {point.x * factor, point.y * factor};
}

}  // namespace

// Both score positions are scaled because flights use them as coordinates inside this view. The
// opponent's global position stays as it is, since updateSymbolAt converts it with globalToLocal
// for each flight.
BoardView::BoardView(TextureManagerPtr tm, SoundManagerPtr sm, BusPtr bus, int tileWidth, int tileHeight,
                     double scaleFactor)
    : _tm(std::move(tm)),
      _sm(std::move(sm)),
      _bus(std::move(bus)),
      _scaleFactor(scaleFactor),
      _tileWidth(tileWidth),
      _tileHeight(tileHeight),
      _userScoreBoardPosition(scaled(PlatformSpecificUIConstants::UI_USER_SCORE_POSITION, scaleFactor)),
      _opponentScoreBoardPosition(scaled(PlatformSpecificUIConstants::UI_OPONENT_SCORE_POSITION, scaleFactor)),
      _opponentGloabalPosition(PlatformSpecificUIConstants::UI_OPPONENT_SCORE_BOARD_GLOBAL_POSITION)
{}

// The main juggler is shared and outlives the view, so the tweens of the label and of tiles still
// in cells are taken off it here.
BoardView::~BoardView()
{
    if (_tfScore) Juggler::main().removeTweens(_tfScore.get());
    for (auto& row : _cells)
        for (auto& cell : row)
            if (cell->tile()) Juggler::main().removeTweens(cell->tile().get());
}

cell::CellView* BoardView::cellAt(int row, int column) const
{
    // The column is checked against its own row's size, and only after the row has passed. Before
    // initialize there are no rows, so every lookup gives null.
    if (row < 0 || row >= int(_cells.size()) || column < 0 || column >= int(_cells[row].size())) return nullptr;
    return _cells[row][column].get();
}

cell::CellView* BoardView::cellWithTile(int row, int column, const char* operation) const
{
    auto* cell = cellAt(row, column);
    if (cell && cell->tile()) return cell;
    platform::base::trace("Error :: no tile to", operation, "at", row, column);
    return nullptr;
}

// Searches by identity, so a tile already lifted out of its cell is not found. The argument must
// not be null: a null would match the first empty cell.
cell::CellView* BoardView::cellOf(const TileView* tile) const
{
    for (const auto& row : _cells)
        for (const auto& cell : row)
            if (cell->tile().get() == tile) return cell.get();
    return nullptr;
}

void BoardView::initialize(const BoardData& data)
{
    // Only the address is kept, and each cell view likewise points into this data, so the data
    // must outlive the view.
    _data = &data;
    drawTiles();
}

void BoardView::drawTiles()
{
    // On a second initialize the old cells must leave the display list first; replacing the vector
    // alone would leave them on screen as children.
    for (auto& row : _cells)
        for (auto& cell : row) cell->destroy();
    _cells.assign(_data->rows(), {});
    for (int row = 0; row < _data->rows(); ++row)
        for (int column = 0; column < _data->columns(); ++column) {
            auto cell = std::make_shared<cell::CellView>(_data->at(row, column), _tm, _sm, _scaleFactor);
            cell->setRow(row);
            cell->setColumn(column);
            // With 50 pixel tiles, row 2 and column 3 give x = 150 and y = 100.
            cell->setPosition(column * _tileWidth, row * _tileHeight);
            // A restored letter gets its tile here, already frozen and without a listener, so it
            // cannot be picked up.
            cell->initialize();
            addChild(cell);
            _cells[row].push_back(std::move(cell));
        }
}

void BoardView::listenTo(TileView& tile, bool listen)
{
    if (listen)
        tile.addEventListener(TouchEvent::TOUCH, this, &BoardView::handleTouchEvent);
    else
        tile.removeEventListener(TouchEvent::TOUCH, this, &BoardView::handleTouchEvent);
}

// The model must have put the letter into the cell's data before this call, because the new tile
// reads it from there.
void BoardView::updateSymbolAt(int row, int column, bool animated)
{
    auto* cell = cellAt(row, column);
    if (!cell) return platform::base::trace("Error :: no cell at", row, column);
    cell->updateSymbol();
    const auto tile = cell->tile();
    // A tile that does not fly in is the player's own and may be lifted again. A flying tile is
    // the opponent's and gets no listener.
    if (!animated) return listenTo(*tile, true);

    addChild(cell->shared_from_this());
    // For the flight the tile becomes a child of the board, so start and end are both board
    // coordinates and no other cell covers it. The cell still owns it meanwhile.
    const auto from = globalToLocal(_opponentGloabalPosition);
    tile->removeFromParent();
    addChild(tile);
    tile->setPosition(from.x, from.y);
    auto flight = std::make_shared<DisplayTween>(tile, OPPONENT_TILE_FLY_TIME);
    flight->moveTo(cell->x(), cell->y());
    // The weak pointer keeps a running flight from holding the view alive and makes the callback
    // do nothing once the view is gone.
    flight->onComplete([self = weak_from_this(), cell] {
        if (const auto alive = self.lock()) static_cast<BoardView*>(alive.get())->onCompletFlyAnimation(*cell);
    });
    Juggler::main().add(flight);
}

void BoardView::onCompletFlyAnimation(cell::CellView& cell)
{
    // The tile may have been removed during its flight. Otherwise it goes back into its cell at
    // (0, 0), which is the spot where the flight ended, so nothing jumps.
    if (!cell.tile()) return;
    Juggler::main().removeTweens(cell.tile().get());
    cell.getBackTileViewToDisplayList();
}

void BoardView::freezeSymbolAt(int row, int column, const std::string& color)
{
    auto* cell = cellWithTile(row, column, "freeze");
    if (!cell) return;
    listenTo(*cell->tile(), false);
    cell->freeze(color);
}

void BoardView::removeSymbolAt(int row, int column)
{
    auto* cell = cellAt(row, column);
    // An empty cell is normal here and passes without a trace, unlike in the calls that go through
    // cellWithTile.
    if (!cell || !cell->tile()) return;
    listenTo(*cell->tile(), false);
    cell->dissapearTileView();
}

void BoardView::highlightSymbolAt(int row, int column, const std::string& toColor, double delay)
{
    auto* cell = cellWithTile(row, column, "highlight");
    if (!cell) return;
    // Adding a child again moves it to the top, so the cell's animations are drawn over its
    // neighbours.
    addChild(cell->shared_from_this());
    cell->highlight(toColor, delay);
    listenTo(*cell->tile(), false);
}

void BoardView::setColorToTileAt(int row, int column, const std::string& color)
{
    if (auto* cell = cellWithTile(row, column, "colour")) cell->setColor(color);
}

void BoardView::reset()
{
    // Listeners and tweens go while the cells still know their tiles; the second loop makes the
    // cells forget them.
    for (auto& row : _cells)
        for (auto& cell : row)
            if (const auto& tile = cell->tile()) {
                listenTo(*tile, false);
                Juggler::main().removeTweens(tile.get());
            }
    for (auto& row : _cells)
        for (auto& cell : row) cell->reset();
    _prevScoredCells.clear();
    // Without this, the first press of a new game could pass for the second press of a tap begun
    // in the old one.
    _prevTouchParams.reset();
}

void BoardView::showScoreAnimationAt(int row, int column, int score, bool asOpponent)
{
    const int size = int(SCORE_TEXT_SIZE * _scaleFactor);
    if (!_tfScore) {
        _tfScore = std::make_shared<VelTextField>(size, size, "", setting::AssetsHelper::FONT_BIG_WHITE_BOLD_STROKE,
                                                  SCORE_FONT_SIZE);
        _tfScore->setHAlign("center");
        _tfScore->setVAlign("center");
    } else {
        // One label serves all flights, so a flight still under way is cancelled before the label
        // is placed anew.
        Juggler::main().removeTweens(_tfScore.get());
    }
    _tfScore->setVisible(true);
    addChild(_tfScore);
    _tfScore->setText(std::to_string(score));
    _tfScore->setPivotX(size / 2.0);
    _tfScore->setPivotY(size / 2.0);
    // The pivot is the label's centre, so it starts centred on the cell's top edge. With 50 pixel
    // tiles, row 2 and column 3 give (175, 100).
    _tfScore->setPosition((column + 0.5) * _tileWidth, row * _tileHeight);
    const auto& target = asOpponent ? _opponentScoreBoardPosition : _userScoreBoardPosition;
    auto flight = std::make_shared<DisplayTween>(_tfScore, SCORE_FLY_TIME);
    flight->moveTo(target.x, target.y);
    flight->setDelay(SCORE_FLY_DELAY);
    flight->onComplete([self = weak_from_this(), asOpponent] {
        if (const auto alive = self.lock()) static_cast<BoardView*>(alive.get())->onCompleteScoreAnimation(asOpponent);
    });
    Juggler::main().add(flight);
}

void BoardView::onCompleteScoreAnimation(bool asOpponent)
{
    _bus->dispatchBusEventWith(BoardEventType::UI_EVENT_SCORE_FLY_COMPLETE, ScoreFlyCompleteData{asOpponent},
                               setting::EventBusConstants::TOPIC_ENGINE);
    // The label is only hidden, and the next flight shows it again.
    _tfScore->setVisible(false);
    Juggler::main().removeTweens(_tfScore.get());
}

void BoardView::applyUserScorePlan(const UserScorePlan* plan)
{
    if (!plan) return;
    // Only cells that dropped out of the plan return to their base score. A cell in both plans
    // keeps its last board score, so an unchanged 4 does not pulse; going through the base score
    // of 2 first would make it look like a rise.
    for (auto* cell : _prevScoredCells) {
        const auto row = plan->find(cell->row());
        if (row == plan->end() || !row->second.contains(cell->column())) cell->drawBaseScore();
    }
    _prevScoredCells.clear();
    for (const auto& [row, entries] : *plan)
        for (const auto& [column, entry] : entries) {
            auto* cell = cellAt(row, column);
            if (!cell) continue;
            // Red wins when both kinds of multiplier took part.
            const std::string& type = entry.red ? MultiplierType::RED : entry.blue ? MultiplierType::BLUE : "";
            cell->drawBoardScore(entry.score, type);
            _prevScoredCells.push_back(cell);
        }
}

void BoardView::resetUserScorePlan()
{
    for (auto* cell : _prevScoredCells) cell->drawBaseScore();
    _prevScoredCells.clear();
}

void BoardView::handleTouchEvent(TouchEvent& event)
{
    auto* tile = dynamic_cast<TileView*>(event.currentTarget());
    const auto touches = event.getTouches(tile);
    if (!tile || touches.empty()) return;
    const auto& touch = *touches.front();
    // Only the start of the first finger's touch counts; moves, releases and further fingers are
    // ignored.
    if (touch.id() != 0 || touch.phase() != TouchPhase::Began) return;

    // The tile's own cell, not the one under the finger: art may overhang its cell.
    auto* cell = cellOf(tile);
    if (!cell) return;
    // This reference keeps the tile alive when the cell lets go of it below, and the event data
    // passes it on to whoever carries it next.
    const std::shared_ptr<TileView> pressed = cell->tile();
    listenTo(*pressed, false);
    pressed->dressUpAsDraggableSymbol();
    cell->dissapearTileView();

    // A fresh record has row and column -1, which match no cell, so the first press is never a
    // tap.
    if (!_prevTouchParams) _prevTouchParams = PressRecord{};
    const int64_t now = platform::runtime::Scheduler::current().now();
    const BoardSymbolEventData data{touch.globalX(), touch.globalY(), pressed, cell->row(), cell->column()};
    auto& record = *_prevTouchParams;
    // After a press at 1000 ms, another on the same cell at 1300 is a tap, while one at 1360 is a
    // new press, as 360 is not below the limit. A tap leaves the record alone, so the time still
    // counts from the press.
    if (record.row == cell->row() && record.column == cell->column() && now - record.time < TAP_TIME)
        return dispatchEventWith(BoardEventType::INTERNAL_TAP_SYMBOL_ON_BOARD, false, data);
    record = PressRecord{cell->row(), cell->column(), now};
    dispatchEventWith(BoardEventType::INTERNAL_PRESS_SYMBOL_ON_BOARD, false, data);
}

}  // namespace game::gameplay::board
