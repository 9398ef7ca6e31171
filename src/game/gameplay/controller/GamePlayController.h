/*
 * Declares the controller that owns the whole state of a game, namely board, fund, bag, player and
 * optional opponent, and shares the application's services through the context. Buttons and
 * screens drive it through the IGameplayController methods, while the private handlers carry a
 * turn forward as bus events and the dialog timer arrive. Between games the same object is reused
 * by calling reset, then setDifficulty, then initialize.
 */
#pragma once

#include "core/IApplicationContext.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/localization/ILocalizationManager.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "core/storage/IStorageManager.h"
#include "game/gameplay/Opponent.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/bag/SymbolsBag.h"
#include "game/gameplay/bag/SymbolsCommonFund.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "game/gameplay/controller/IGameplayViewFactory.h"
#include "game/gameplay/controller/SavedGame.h"
#include "game/gameplay/intellect/BoardUtility.h"
#include "game/gameplay/intellect/IWordsDictionary.h"
#include "game/gameplay/intellect/WordsAI.h"
#include "platform/runtime/Timer.h"
#include "setting/config/GameSettings.h"
#include "utils/Random.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::gameplay::controller {

// Runs one game at a time, from the first rack through moves, passes, exchanges and the
// opponent's turns to the game end, and keeps the unfinished game in the store. The turn flow
// is carried by which completion it waits for; the buttons are locked while one is pending.
class GamePlayController : public IGameplayController {
public:
    // Both racks hold this many tiles when full, and save() keeps only positions in which they do.
    static constexpr int BAG_LENGTH = 6;
    // How long the opponent's message stays up before its move is shown.
    static constexpr double DIALOG_DELAY_MS = 1000;

    // The services and the view factory come from the context; random draws the tiles and
    // the opponent's choices.
    GamePlayController(std::shared_ptr<core::IApplicationContext> context,
                       const setting::config::GameSettings& gameSettings, intellect::IWordsDictionary& wordsDictionary,
                       utils::IRandom& random = utils::Random::shared());
    ~GamePlayController() override;

    // The game has no state to start, pause, resume or stop here, so these calls change nothing.
    void startGame() override {}
    void pauseGame() override {}
    void resumeGame() override {}
    void stopGame() override {}
    void submitWord() override;
    void submitExchange() override;
    void startExchange() override;
    void cancelExchange() override;
    void recallFromBoardToBag() override;
    void initialize() override;
    void reset() override;

    intellect::IWordsDictionary& wordsDictionary() override { return _wordsDictionary; }
    board::Board& board() override { return *_board; }
    const setting::config::GameSettings& gameSettings() const override { return _gameSettings; }
    bool initedWithRestoreData() const override { return _initedWithRestoreData; }
    bool reseted() const override { return _reseted; }
    int difficulty() const override { return _difficulty; }
    // Only stores the number. The opponent is created, dropped or given new strategies in the next
    // initialize, so calling this in mid-game leaves _difficulty and the opponent out of step.
    void setDifficulty(int difficulty) override { _difficulty = difficulty; }
    int userScore() const override { return _user->score(); }
    // Gives 0 without an opponent, so callers can compare scores without asking whether the game
    // is solo.
    int opponentScore() const override { return _opponent ? _opponent->score() : 0; }
    int numUnsubmittedSymbols() const override
    {
        return static_cast<int>(_board->unsubmittedPlayerCellsPositions().size());
    }
    // Follows the chosen difficulty, not the presence of an opponent; the two agree once
    // initialize has run.
    bool isSolo() const override { return _difficulty == 0; }
    // Judged by the score alone: passes and exchanges do not count as turns while the score is
    // still 0.
    bool hasTurns() const override { return _user->score() != 0; }
    int maxBagLength() const override { return BAG_LENGTH; }
    int fundLength() const override { return _symbolsCommonFund->length(); }
    bag::SymbolsBag& bag() override { return *_bag; }

    void updateLogic(double) override {}
    void render(double) override {}
    void destroy() override {}

    // The opponent, when one plays.
    const Opponent* opponent() const { return _opponent.get(); }
    const bag::SymbolsCommonFund& fund() const { return *_symbolsCommonFund; }
    // The saved game's text of the position as it stands.
    std::string serializeToJSON() const;

private:
    template <typename I>
    std::shared_ptr<I> service(const char* name) const;
    std::optional<SavedGame> readSavedGame();
    std::vector<std::string> dealFirstRack();
    std::unique_ptr<Opponent> createOpponent(std::vector<std::string> rack, int score);

    void onDropSymbolOutsideBag(platform::events::Event& event);
    void onPressSymbolOnBoard(platform::events::Event& event);
    void onTapSymbolOnBoard(platform::events::Event& event);
    void sendUserFinishedDrag();

    // The result belongs to the player, so it is passed by reference and read within the call.
    void acceptUserMove(const PlayerTurnResult& result);
    void onUserHighlightingComplete(platform::events::Event& event);
    void onPassAnswer(platform::events::Event& event);
    void onExchangeComplete(platform::events::Event& event);
    void startOpponentTurn();
    void onDialogTimer(platform::events::Event& event);
    void onOpponentHighlightingComplete(platform::events::Event& event);
    void finishOpponentTurn();
    void checkResultsAfterOpponent();
    // Takes one of the GameEndType values.
    void gameEnd(int reason);
    void showMessage(const std::string& dialogType, const std::string& text, bool opponent = false);
    std::string text(const std::string& key, bool doSubstitutions = false) const;
    void save();
    // Drops the waits of a turn still under way, so nothing of it reaches the next game.
    void cancelPendingTurn();

    std::shared_ptr<core::IApplicationContext> _context;
    // The settings, the dictionary and the random source are held by reference and must outlive
    // the controller.
    const setting::config::GameSettings& _gameSettings;
    intellect::IWordsDictionary& _wordsDictionary;
    utils::IRandom& _random;
    std::shared_ptr<core::eventbus::IVelEventBus> _bus;
    std::shared_ptr<core::localization::ILocalizationManager> _lm;
    std::shared_ptr<core::sounds::soundManager::ISoundManager> _sm;
    std::shared_ptr<core::storage::IStorageManager> _storage;
    std::shared_ptr<core::analytic::IAnalyticManager> _anm;
    std::shared_ptr<IGameplayViewFactory> _views;

    // Later members are built with references to earlier ones: the board on the utility and data,
    // the player on the bag and board, the opponent on the data and word search. Members are
    // destroyed in reverse order, so keep this order when adding one.
    std::unique_ptr<board::BoardData> _boardData;
    std::unique_ptr<intellect::BoardUtility> _utility;
    std::unique_ptr<board::Board> _board;
    std::unique_ptr<bag::SymbolsCommonFund> _symbolsCommonFund;
    std::unique_ptr<bag::SymbolsBag> _bag;
    std::unique_ptr<intellect::WordsAI> _wordsAI;
    std::unique_ptr<Player> _user;
    // Null in a solo game, and in a new game until initialize; the turn flow tests it to choose
    // between solo and opponent rules.
    std::unique_ptr<Opponent> _opponent;
    int _difficulty = 0;
    // True only while the game restored by the constructor is the current one; reset clears it.
    bool _initedWithRestoreData = false;
    // Set by the first reset and never cleared, so from then on initialize deals the player's rack
    // itself.
    bool _reseted = false;
    platform::runtime::Timer _dialogTimer{DIALOG_DELAY_MS, 0};
};

}  // namespace game::gameplay::controller
