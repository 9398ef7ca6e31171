#pragma once

#include "core/eventbus/IVelEventBus.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/board/CellPosition.h"
#include "game/gameplay/board/IBoard.h"
#include "game/gameplay/board/IBoardView.h"
#include "game/gameplay/board/UserScoredCell.h"
#include "game/gameplay/intellect/IBoardUtility.h"
#include "game/gameplay/intellect/Word.h"
#include "platform/base/Point.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::gameplay::board {

// The board of a game: the grid, this turn's tiles of the player in the order they were put
// down, and each side's latest move. It places and lifts tiles, lays the opponent's word,
// animates accepted moves and previews the score; it never judges a move.
class Board : public IBoard {
public:
    using CellList = std::vector<CellPosition>;

    Board(std::shared_ptr<IBoardView> view, std::shared_ptr<core::sounds::soundManager::ISoundManager> sm,
          const intellect::IBoardUtility& validator, std::shared_ptr<core::eventbus::IVelEventBus> bus, BoardData& data,
          int tileWidth, int tileHeight);
    ~Board() override;

    // Draws the view, listens to it and takes over the owner marks of a restored board.
    void initialize();

    bool isPossiblePlaceSymbolToGlobal(double globalX, double globalY, const std::string& symbol) const;
    void placeSymbolToGlobal(double globalX, double globalY, const std::string& symbol);
    // This turn's tiles in placement order.
    const CellList& unsubmittedPlayerCellsPositions() const { return _playerUnsubmittedCells; }
    // A pass when no tile was put down this turn.
    intellect::BoardValidationResult submitPlayerSymbols() override;
    // Highlights an accepted move and flies its score; "uiEventHighlitingComplete" follows.
    void showSubmitAnimation(const std::vector<intellect::Word>& words, bool asOpponent = false);
    // Lays the word's new letters as the opponent's and animates the move 0.6 s later. Answers
    // the number of tiles laid; with none, no completion follows.
    int applyOpponentWord(const intellect::Word& word, bool asOpponent = false);
    // The live score of this turn's tiles, also shown on the view.
    int drawUserScorePlan();
    void resetUserScorePlan();
    std::optional<std::string> getSymbolAt(int row, int column) const;
    // The stage point of the cell's top-left corner.
    platform::base::Point getSymbolGlobalCoordsAt(int row, int column) const;
    void removeUnsubmittedPlayerSymbols();
    int numOccupiedCells() const;
    // The "board" value of the saved game.
    std::string serializeToJSON() const;
    // For a new game; pending steps of the old one are dropped.
    void reset();
    std::shared_ptr<platform::display::DisplayObject> view() const { return _view->display(); }
    void destroy();

    static constexpr double OPPONENT_WORD_DELAY = 0.6;
    static constexpr double DELAY_BETWEEN_TILE_BLINK = 0.2;
    static constexpr double BLINK_TIME = 0.3;
    static constexpr double HIGHLIGHT_TAIL = 0.6;

private:
    std::optional<CellPosition> cellAtGlobal(double globalX, double globalY) const;
    bool placeSymbol(int row, int column, const std::string& symbol, bool asOpponent);
    void onLiftSymbol(platform::events::Event& event);
    void listenToView(bool listen);
    void cancelPendingSteps();
    // Lays the run's price, letter by letter, onto the preview.
    void addRunToPlan(const intellect::BoardRun& run, bool horizontal, UserScorePlan& plan, int& total) const;

    std::shared_ptr<IBoardView> _view;
    std::shared_ptr<core::sounds::soundManager::ISoundManager> _sm;
    const intellect::IBoardUtility& _utility;
    std::shared_ptr<core::eventbus::IVelEventBus> _bus;
    BoardData& _data;
    int _tileWidth;
    int _tileHeight;
    bool _listening = false;

    CellList _playerUnsubmittedCells;
    CellList _playerPreviousUnsubmittedCells;
    CellList _opponentUnsubmittedCells;
    CellList _opponentPreviousUnsubmittedCells;
    std::optional<UserScorePlan> _userScoredCellsMtrx;

    // Targets of the delayed steps, so that each kind can be cancelled on its own.
    const char _highlightStep = 0;
    const char _opponentStep = 0;
};

}  // namespace game::gameplay::board
