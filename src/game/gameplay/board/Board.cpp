/*
 * Keeps the grid data, the view and the lists of each side's tiles in step. A placed letter goes
 * into the data, then to the view, then into its side's list for the current turn; lifting a tile
 * undoes the data and list entries and reports on the bus. showSubmitAnimation turns the current
 * list into that side's latest move, which decides colours in later animations and the owner marks
 * in the saved JSON. The delayed steps hold a raw pointer to the board, so they must be cancelled
 * before it goes away.
 */
#include "game/gameplay/board/Board.h"

#include "game/gameplay/bag/TileViewColorType.h"
#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/intellect/BoardUtility.h"
#include "game/gameplay/intellect/BoardValidationProblem.h"
#include "platform/animation/Juggler.h"
#include "platform/base/Trace.h"
#include "platform/display/DisplayObject.h"
#include "setting/EventBusConstants.h"
#include "setting/SoundConstants.h"
#include "setting/config/MultiplierType.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game::gameplay::board {

namespace {

using bag::TileViewColorType;
using platform::animation::Juggler;
using setting::config::MultiplierType;

// Takes the row first, while CellPosition is built column first (x, then y). The lists in this
// class keep that order, so a swapped pair would match the wrong cell.
bool contains(const Board::CellList& cells, int row, int column)
{
    return std::find(cells.begin(), cells.end(), CellPosition{column, row}) != cells.end();
}

}  // namespace

Board::Board(std::shared_ptr<IBoardView> view, std::shared_ptr<core::sounds::soundManager::ISoundManager> sm,
             const intellect::IBoardUtility& validator, std::shared_ptr<core::eventbus::IVelEventBus> bus,
             BoardData& data, int tileWidth, int tileHeight)
    : _view(std::move(view)),
      _sm(std::move(sm)),
      _utility(validator),
      _bus(std::move(bus)),
      _data(data),
      _tileWidth(tileWidth),
      _tileHeight(tileHeight)
{}

Board::~Board()
{
    destroy();
}

void Board::initialize()
{
    // The view colours restored letters by their owner marks, so it draws before they are cleared.
    _view->initialize(_data);
    listenToView(true);
    for (int row = 0; row < _data.rows(); ++row)
        for (int column = 0; column < _data.columns(); ++column) {
            cell::CellData& cell = _data.at(row, column);
            if (cell.owner() == cell::CellOwnerType::USER)
                _playerPreviousUnsubmittedCells.push_back({column, row});
            else if (cell.owner() == cell::CellOwnerType::OPPONENT)
                _opponentPreviousUnsubmittedCells.push_back({column, row});
            else
                continue;
            // From here on the lists alone carry the ownership; serializeToJSON writes the marks
            // back from them.
            cell.removeOwner();
        }
}

void Board::listenToView(bool listen)
{
    // The flag makes repeated calls harmless: a second initialize adds no second listener, and
    // destroy can run once by hand and again from the destructor.
    if (listen == _listening || !_view || !_view->display()) return;
    _listening = listen;
    auto& display = *_view->display();
    for (const std::string* type :
         {&BoardEventType::INTERNAL_PRESS_SYMBOL_ON_BOARD, &BoardEventType::INTERNAL_TAP_SYMBOL_ON_BOARD}) {
        if (listen)
            display.addEventListener(*type, this, &Board::onLiftSymbol);
        else
            display.removeEventListener(*type, this, &Board::onLiftSymbol);
    }
}

std::optional<CellPosition> Board::cellAtGlobal(double globalX, double globalY) const
{
    const platform::base::Point local = _view->display()->globalToLocal({globalX, globalY});
    // Written so that NaN fails every test.
    if (!(local.x >= 0 && local.x < _data.columns() * _tileWidth && local.y >= 0 &&
          local.y < _data.rows() * _tileHeight))
        return std::nullopt;
    // Negative values are already excluded, so the cast rounds down: at a tile width of 40, x = 85
    // gives 2.125 and so column 2. The right and bottom edges are excluded above because they
    // would give an index one past the last.
    return CellPosition{static_cast<int>(local.x / _tileWidth), static_cast<int>(local.y / _tileHeight)};
}

bool Board::isPossiblePlaceSymbolToGlobal(double globalX, double globalY, const std::string&) const
{
    const auto cell = cellAtGlobal(globalX, globalY);
    // The cell test comes first, as a point off the board has no cell to look up. The letter plays
    // no part in the answer.
    return cell && !_data.at(cell->y, cell->x).hasSymbol();
}

void Board::placeSymbolToGlobal(double globalX, double globalY, const std::string& symbol)
{
    // The result of placeSymbol is dropped, so a filled cell shows only as a trace;
    // isPossiblePlaceSymbolToGlobal tells a caller beforehand.
    if (const auto cell = cellAtGlobal(globalX, globalY))
        placeSymbol(cell->y, cell->x, symbol, false);
    else
        platform::base::trace("Error :: no cell under", globalX, globalY);
}

bool Board::placeSymbol(int row, int column, const std::string& symbol, bool asOpponent)
{
    // The position is not checked here. Both callers ensure that it lies on the grid, and a new
    // caller must do the same.
    cell::CellData& cell = _data.at(row, column);
    if (cell.hasSymbol()) {
        platform::base::trace("Error :: this cell already filled");
        return false;
    }
    cell.setSymbol(symbol);
    // The sound plays for either side's tile; a board without a sound manager stays silent.
    if (cell.multiplier() && _sm) {
        if (cell.multiplier()->type() == MultiplierType::RED)
            _sm->playSound(setting::SoundConstants::SND_DROP_TILE_ON_RED_MULTIPLIER);
        else if (cell.multiplier()->type() == MultiplierType::BLUE)
            _sm->playSound(setting::SoundConstants::SND_DROP_TILE_ON_BLUE_MULTIPLIER);
    }
    // The view is given the position and not the letter, so the cell is filled before this call.
    _view->updateSymbolAt(row, column, asOpponent);
    // The opponent's tiles get no colour here; theirs comes with the highlight in
    // showSubmitAnimation.
    if (!asOpponent) _view->setColorToTileAt(row, column, TileViewColorType::GREEN);
    (asOpponent ? _opponentUnsubmittedCells : _playerUnsubmittedCells).push_back({column, row});
    return true;
}

void Board::onLiftSymbol(platform::events::Event& event)
{
    const auto* data = event.data<BoardSymbolEventData>();
    // Only tiles put down this turn can be lifted. Once showSubmitAnimation has emptied the list,
    // presses and taps on them are ignored.
    if (!data || !contains(_playerUnsubmittedCells, data->row, data->column)) return;
    _data.at(data->row, data->column).clearSymbol();
    // The find cannot miss, because contains has just matched the same cell; erasing end() would
    // be undefined.
    _playerUnsubmittedCells.erase(std::find(_playerUnsubmittedCells.begin(), _playerUnsubmittedCells.end(),
                                            CellPosition{data->column, data->row}));
    const std::string& type = event.type() == BoardEventType::INTERNAL_TAP_SYMBOL_ON_BOARD
                                  ? BoardEventType::TAP_SYMBOL_ON_BOARD
                                  : BoardEventType::PRESS_SYMBOL_ON_BOARD;
    // The data and the list are updated before the event goes out, so a listener that asks for the
    // score or the letter already finds the tile gone.
    _bus->dispatchBusEventWith(type, *data, setting::EventBusConstants::TOPIC_ENGINE);
}

void Board::removeUnsubmittedPlayerSymbols()
{
    for (const CellPosition& cell : _playerUnsubmittedCells) {
        _data.at(cell.y, cell.x).clearSymbol();
        _view->removeSymbolAt(cell.y, cell.x);
    }
    _playerUnsubmittedCells.clear();
}

intellect::BoardValidationResult Board::submitPlayerSymbols()
{
    using intellect::BoardValidationProblem;
    using intellect::BoardValidationResult;
    if (_playerUnsubmittedCells.empty()) return BoardValidationResult(0, false, {}, {}, BoardValidationProblem::PASS);
    // No answer from the utility becomes BOARD_ERROR with the number of tiles, which keeps it
    // apart from a pass. The lists stay as they are either way, so the player can still lift the
    // tiles.
    if (auto result = _utility.analizeBoardSymbolsAt(_playerUnsubmittedCells)) return *std::move(result);
    return BoardValidationResult(static_cast<int>(_playerUnsubmittedCells.size()), false, {}, {},
                                 BoardValidationProblem::BOARD_ERROR);
}

void Board::showSubmitAnimation(const std::vector<intellect::Word>& words, bool asOpponent)
{
    CellList& previous = asOpponent ? _opponentPreviousUnsubmittedCells : _playerPreviousUnsubmittedCells;
    CellList& current = asOpponent ? _opponentUnsubmittedCells : _playerUnsubmittedCells;
    // This side's last move goes back to blue first, so that the new highlight stands out alone.
    for (const CellPosition& cell : previous) _view->freezeSymbolAt(cell.y, cell.x, TileViewColorType::BLUE);

    CellList highlighted;
    int lastWordCells = 0;
    for (const intellect::Word& word : words) {
        // Restarting for each word leaves the count of the last word's newly highlighted cells,
        // which sets the delay below.
        lastWordCells = 0;
        const int length = static_cast<int>(word.value().size());
        for (int i = 0; i < length; ++i) {
            const int row = word.isHorizontal() ? word.row() : word.row() + i;
            const int column = word.isHorizontal() ? word.column() + i : word.column();
            // A cell shared by crossing words is highlighted once, for the first word that reaches
            // it. Positions off the grid are skipped before the view is asked for them.
            if (!_data.contains(row, column) || contains(highlighted, row, column)) continue;
            // In the opponent's move the tiles just laid are red and the letters they join blue.
            // In the player's move, letters reused from the opponent's latest move stay red. Both
            // tests need the lists as they were before the hand-over further down.
            const bool red = asOpponent ? contains(_opponentUnsubmittedCells, row, column)
                                        : contains(_opponentPreviousUnsubmittedCells, row, column);
            _view->highlightSymbolAt(row, column, red ? TileViewColorType::RED : TileViewColorType::BLUE, 0);
            highlighted.push_back({column, row});
            ++lastWordCells;
        }
    }
    if (!words.empty()) {
        const intellect::Word& first = words.front();
        // The score flies from the middle of the first word: a 5-letter word across from column 3
        // gives half = 2 and column 5.
        const int half = static_cast<int>(first.value().size()) / 2;
        // Player words costing 12 and 5 show 17; for the opponent the same list shows 12.
        int total = first.cost();
        if (!asOpponent)  // the opponent's word already prices its cross words
            for (std::size_t i = 1; i < words.size(); ++i) total += words[i].cost();
        _view->showScoreAnimationAt(first.isHorizontal() ? first.row() : first.row() + half,
                                    first.isHorizontal() ? first.column() + half : first.column(), total, asOpponent);
    }
    // The hand-over comes after the colouring, which still reads the old lists. From here the
    // tiles count as the side's latest move and can no longer be lifted.
    previous = current;
    current.clear();

    // If a 5-letter word is crossed by a 3-letter one, the last word adds 2 new cells: 0.2 * 2 +
    // 0.3 + 0.6 = 1.3 s. With no words at all the event still follows, after 0.9 s.
    const double delay = DELAY_BETWEEN_TILE_BLINK * lastWordCells + BLINK_TIME + HIGHLIGHT_TAIL;
    Juggler::main().delayCall(
        [this] {
            _bus->dispatchBusEventWith(BoardEventType::UI_EVENT_HIGHLITING_COMPLETE, HighlightingCompleteData{},
                                       setting::EventBusConstants::TOPIC_ENGINE);
        },
        delay, &_highlightStep);
}

int Board::applyOpponentWord(const intellect::Word& word, bool asOpponent)
{
    int placed = 0;
    const int length = static_cast<int>(word.value().size());
    for (int i = 0; i < length; ++i) {
        const int row = word.isHorizontal() ? word.row() : word.row() + i;
        const int column = word.isHorizontal() ? word.column() + i : word.column();
        // Letters already on the board are passed over and not counted: a 5-letter word through
        // one existing letter lays 4 tiles and answers 4.
        if (_data.contains(row, column) && !_data.at(row, column).hasSymbol() &&
            placeSymbol(row, column, word.value().substr(i, 1), true))
            ++placed;
    }
    if (placed == 0) return 0;
    // The main word must stay in front, since showSubmitAnimation places the score on the first
    // one. The list is a copy because the delayed step runs after this call has returned.
    std::vector<intellect::Word> words{word};
    if (word.connectedNewWords())
        words.insert(words.end(), word.connectedNewWords()->begin(), word.connectedNewWords()->end());
    // The new tiles fly in for 0.5 s; the highlight starts once they have landed.
    Juggler::main().delayCall(
        [this, words = std::move(words), asOpponent] {
            Juggler::main().removeDelayedCalls(&_opponentStep);
            showSubmitAnimation(words, asOpponent);
        },
        OPPONENT_WORD_DELAY, &_opponentStep);
    return placed;
}

int Board::drawUserScorePlan()
{
    UserScorePlan plan;
    std::vector<std::string> counted;
    int total = 0;
    // Tiles of one word each find the same run, so a run is priced only the first time it turns
    // up. Three new tiles forming "cat" from row 7, column 4 give the key "7:4:cat" three times
    // and one price.
    for (const CellPosition& tile : _playerUnsubmittedCells) {
        const auto runs = _utility.getHorizontalAndVerticalWordsFor(tile.y, tile.x);
        if (!runs) continue;
        const auto& [horizontal, vertical] = *runs;
        const auto countOnce = [&](const intellect::BoardRun& run, bool isHorizontal) {
            std::string key = std::to_string(run.row) + ":" + std::to_string(run.column) + ":" + run.value;
            if (std::find(counted.begin(), counted.end(), key) != counted.end()) return;
            counted.push_back(std::move(key));
            addRunToPlan(run, isHorizontal, plan, total);
        };
        // A lone tile still scores its own letter once, through its vertical run.
        if (horizontal.value.size() >= 2) countOnce(horizontal, true);
        // A tile with neighbours only in its row has a vertical run of one letter, which is left
        // out.
        if (vertical.value.size() >= 2 || horizontal.value.size() < 2) countOnce(vertical, false);
    }
    _userScoredCellsMtrx = std::move(plan);
    // The view gets a pointer into the member, not to the local plan, so it outlives this call;
    // reset() ends it.
    _view->applyUserScorePlan(&*_userScoredCellsMtrx);
    return total;
}

void Board::addRunToPlan(const intellect::BoardRun& run, bool horizontal, UserScorePlan& plan, int& total) const
{
    std::vector<intellect::BoardUtility::PricedLetter> letters;
    total += intellect::BoardUtility::priceRun(_data, run.value, run.row, run.column, horizontal, &letters);
    for (const auto& letter : letters) {
        UserScoredCell& entry = plan[letter.row][letter.column];
        // A tile in both a row and a column collects both shares: 3 and 6 make 9. The colour flags
        // stay set once either run has used a multiplier on that cell.
        entry.score += letter.share;
        entry.red = entry.red || letter.wordFactor != 1;
        entry.blue = entry.blue || letter.letterFactor != 1;
    }
}

void Board::resetUserScorePlan()
{
    // Only the view is cleared; the member keeps the last plan until the next drawUserScorePlan or
    // reset().
    _view->resetUserScorePlan();
}

std::optional<std::string> Board::getSymbolAt(int row, int column) const
{
    if (!_data.contains(row, column) || !_data.at(row, column).hasSymbol()) return std::nullopt;
    return _data.at(row, column).symbol();
}

platform::base::Point Board::getSymbolGlobalCoordsAt(int row, int column) const
{
    // The position is not checked. With 40 by 40 tiles, row 2 and column 3 give the local point
    // (120, 80), which is then mapped to the stage.
    return _view->display()->localToGlobal(
        {static_cast<double>(column * _tileWidth), static_cast<double>(row * _tileHeight)});
}

int Board::numOccupiedCells() const
{
    int count = 0;
    // Counts the letters of both sides, those not yet submitted included.
    for (const auto& cells : _data.tiles())
        count += static_cast<int>(
            std::count_if(cells.begin(), cells.end(), [](const cell::CellData& c) { return c.hasSymbol(); }));
    return count;
}

std::string Board::serializeToJSON() const
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int row = 0; row < _data.rows(); ++row) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        // Empty cells after the last letter are not written: letters in columns 0 and 2 give an
        // object, null and an object, and an empty row gives []. The rows themselves are all kept,
        // because BoardData finds a row by its index.
        int last = -1;
        for (int column = 0; column < _data.columns(); ++column)
            if (_data.at(row, column).hasSymbol()) last = column;
        for (int column = 0; column <= last; ++column) {
            const cell::CellData& cell = _data.at(row, column);
            if (!cell.hasSymbol()) {
                cells.push_back(nullptr);
                continue;
            }
            nlohmann::ordered_json entry{{"value", cell.symbol()}};
            // Letters outside both latest-move lists are saved without an owner.
            if (contains(_playerPreviousUnsubmittedCells, row, column))
                entry["owner"] = cell::CellOwnerType::USER;
            else if (contains(_opponentPreviousUnsubmittedCells, row, column))
                entry["owner"] = cell::CellOwnerType::OPPONENT;
            cells.push_back(std::move(entry));
        }
        rows.push_back(std::move(cells));
    }
    return rows.dump();
}

void Board::cancelPendingSteps()
{
    // Each call is found by the address of its member, so the two kinds do not disturb each other.
    Juggler::main().removeDelayedCalls(&_highlightStep);
    Juggler::main().removeDelayedCalls(&_opponentStep);
}

void Board::reset()
{
    // Pending steps go first, or an old highlight could still fire in the new game. The letters in
    // BoardData are not touched by any direct call here, and the view stays listened to.
    cancelPendingSteps();
    _view->reset();
    _playerUnsubmittedCells.clear();
    _playerPreviousUnsubmittedCells.clear();
    _opponentUnsubmittedCells.clear();
    _opponentPreviousUnsubmittedCells.clear();
    _userScoredCellsMtrx.reset();
}

void Board::destroy()
{
    cancelPendingSteps();
    listenToView(false);
}

}  // namespace game::gameplay::board
