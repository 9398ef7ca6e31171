/*
 * Turns bus events and button calls into one word game: letters move between rack, board and
 * common fund, and a wait is a listener added just before the step that triggers it and removed
 * when its event arrives. A player's word goes from submitWord to acceptUserMove, then through the
 * board's highlight to onUserHighlightingComplete, which hands over to startOpponentTurn. The
 * opponent's half runs through the dialog timer to finishOpponentTurn, after which the game ends
 * or is saved. A solo game skips that half. The constructor restores or deals the position, and
 * initialize follows it, and each reset, to settle the opponent.
 */
#include "game/gameplay/controller/GamePlayController.h"

#include "game/gameplay/bag/SymbolsBagEventType.h"
#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/board/TileView.h"
#include "game/gameplay/controller/GameEndType.h"
#include "game/gameplay/event/DialogClosedData.h"
#include "game/gameplay/event/DialogPanelType.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/intellect/BoardValidationProblem.h"
#include "platform/base/Trace.h"
#include "platform/crypto/Guid.h"
#include "setting/EventBusConstants.h"
#include "setting/GameConstants.h"
#include "setting/SoundConstants.h"
#include "setting/StorageItemKey.h"
#include "setting/TextConstants.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace game::gameplay::controller {

namespace {

using event::DialogPanelType;
using intellect::BoardValidationProblem;
using platform::events::Event;
using setting::EventBusConstants;
using setting::SoundConstants;
using setting::TextConstants;

// Analytics gets this same level when a play begins and when it ends.
const std::string LEVEL = "0";

// Lists words for a message: "cat" and "dog" give "CAT, DOG" with upperCase, "cat, dog" without.
// No words give an empty string.
std::string joined(const std::vector<intellect::Word>& words, bool upperCase)
{
    std::string text;
    for (const intellect::Word& word : words) {
        if (!text.empty()) text += ", ";
        std::string value = word.value();
        // The lambda takes unsigned char because toupper is undefined for negative char values. It
        // works byte by byte, so only single-byte letters can change.
        if (upperCase)
            std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
        text += value;
    }
    return text;
}

}  // namespace

// Looks a service up in the context and throws when the context is null or has no such service, so
// the rest of the class uses these pointers without checking them. The name serves only the
// exception's text.
template <typename I>
std::shared_ptr<I> GamePlayController::service(const char* name) const
{
    auto found = _context ? _context->getRealization<I>() : nullptr;
    if (!found) throw std::logic_error(std::string("The gameplay controller needs ") + name);
    return found;
}

// The order of construction matters: the services come first, then the saved game, then the board
// data, on which the utility and the board are built. The fund must exist before a first rack can
// be dealt, and the word search before an opponent can be created.
GamePlayController::GamePlayController(std::shared_ptr<core::IApplicationContext> context,
                                       const setting::config::GameSettings& gameSettings,
                                       intellect::IWordsDictionary& wordsDictionary, utils::IRandom& random)
    : _context(std::move(context)), _gameSettings(gameSettings), _wordsDictionary(wordsDictionary), _random(random)
{
    _bus = service<core::eventbus::IVelEventBus>("the event bus");
    _lm = service<core::localization::ILocalizationManager>("the localization manager");
    _sm = service<core::sounds::soundManager::ISoundManager>("the sound manager");
    _storage = service<core::storage::IStorageManager>("the store");
    _anm = service<core::analytic::IAnalyticManager>("analytics");
    _views = service<IGameplayViewFactory>("the view factory");
    _anm->beginSession();

    // Read once, so that board, fund, racks, scores and difficulty all come from the same saved
    // position or all start afresh.
    std::optional<SavedGame> saved = readSavedGame();
    _initedWithRestoreData = saved.has_value();

    const auto& engine = EventBusConstants::TOPIC_ENGINE;
    _bus->addBusEventListener(bag::SymbolsBagEventType::DROP_SYMBOL_OUTSIDE_BAG, this,
                              &GamePlayController::onDropSymbolOutsideBag, engine);
    _bus->addBusEventListener(board::BoardEventType::PRESS_SYMBOL_ON_BOARD, this,
                              &GamePlayController::onPressSymbolOnBoard, engine);
    _bus->addBusEventListener(board::BoardEventType::TAP_SYMBOL_ON_BOARD, this, &GamePlayController::onTapSymbolOnBoard,
                              engine);

    _boardData = std::make_unique<board::BoardData>(
        _gameSettings.rows(), _gameSettings.columns(),
        _gameSettings.getMultiplierSchemeById(setting::config::GameSettings::GAME_SCHEME_ID),
        saved ? saved->board : nlohmann::json());
    _utility = std::make_unique<intellect::BoardUtility>(*_boardData, _wordsDictionary);

    // The cast drops the fraction: a width of 45 at a scale of 1.5 gives 67, not 67.5. The view
    // and the board receive the same whole numbers, so they agree on the size of a tile.
    const int tileWidth = static_cast<int>(_gameSettings.tileWidth() * _views->scaleFactor());
    const int tileHeight = static_cast<int>(_gameSettings.tileHeight() * _views->scaleFactor());
    _board = std::make_unique<board::Board>(_views->createBoardView(*_utility, tileWidth, tileHeight), _sm, *_utility,
                                            _bus, *_boardData, tileWidth, tileHeight);
    _board->initialize();

    _symbolsCommonFund = std::make_unique<bag::SymbolsCommonFund>(
        _gameSettings.bag(), saved ? std::optional(saved->fund) : std::nullopt, _random);
    _difficulty = saved ? saved->difficulty : 0;

    // A restored game must not call dealFirstRack, since that would take tiles out of the fund
    // that the saved racks and board already account for.
    const std::vector<std::string> rack = saved ? saved->userBag : dealFirstRack();
    _bag = std::make_unique<bag::SymbolsBag>(_views->createSymbolsBagView(rack, BAG_LENGTH), BAG_LENGTH);
    _wordsAI = std::make_unique<intellect::WordsAI>(_wordsDictionary, _gameSettings.bag(), *_utility);
    _user = std::make_unique<Player>(*_bag, *_board, saved ? saved->userScore : 0);
    // A difficulty other than 0 can only have come from the saved game here, which is why saved is
    // dereferenced without a check. A new game has no opponent until initialize.
    if (_difficulty != 0) _opponent = createOpponent(saved->opponentBag, saved->opponentScore);

    _sm->playSound(SoundConstants::SND_BACKGROUND_MUSIC, 0, 0.5, -1);
}

// The listeners are bound to this object, so the bus must forget them before it goes. The three
// drag listeners last as long as the controller; those of a pending turn are dropped by
// cancelPendingTurn.
GamePlayController::~GamePlayController()
{
    cancelPendingTurn();
    const auto& engine = EventBusConstants::TOPIC_ENGINE;
    _bus->removeBusEventListener(bag::SymbolsBagEventType::DROP_SYMBOL_OUTSIDE_BAG, this,
                                 &GamePlayController::onDropSymbolOutsideBag, engine);
    _bus->removeBusEventListener(board::BoardEventType::PRESS_SYMBOL_ON_BOARD, this,
                                 &GamePlayController::onPressSymbolOnBoard, engine);
    _bus->removeBusEventListener(board::BoardEventType::TAP_SYMBOL_ON_BOARD, this,
                                 &GamePlayController::onTapSymbolOnBoard, engine);
}

// Anything stored that is not a string counts as no saved game, which is how the null written by
// gameEnd leads to a new one. Text that SavedGame cannot read is traced with its reason and also
// gives a new game.
std::optional<SavedGame> GamePlayController::readSavedGame()
{
    const core::storage::StorageValue stored = _storage->loadData(setting::StorageItemKey::PROGRESS);
    if (!stored.is_string()) return std::nullopt;
    std::string why;
    auto saved = SavedGame::read(stored.get<std::string>(), why);
    if (!saved) platform::base::trace("Warning :: the saved game is not played on, a new game starts:", why);
    return saved;
}

std::vector<std::string> GamePlayController::dealFirstRack()
{
    // Two of the six tiles always spell a two-letter word, so a first move is possible.
    std::vector<std::string> seed;
    // The word "at" gives the seed {"a", "t"}, leaving four of the six tiles to the draw. Without
    // a word the seed stays empty and the whole rack is drawn freely. The word must not be empty,
    // or substr(1, 1) throws.
    if (const auto word = _wordsDictionary.getRandomUserShortestWord()) seed = {word->substr(0, 1), word->substr(1, 1)};
    // Draws for the player pass true here and in acceptUserMove, while draws for the opponent pass
    // false. If the fund gives nothing, the rack starts empty.
    return _symbolsCommonFund->getSymbols(BAG_LENGTH, true, seed).value_or(std::vector<std::string>{});
}

// Takes the strategies from the current difficulty, so _difficulty must be set before the call.
std::unique_ptr<Opponent> GamePlayController::createOpponent(std::vector<std::string> rack, int score)
{
    return std::make_unique<Opponent>(_gameSettings.getStrategiesByDifficulty(_difficulty), std::move(rack), score,
                                      *_boardData, *_wordsAI, BAG_LENGTH, _random);
}

// Starts a play under the chosen difficulty, whether the position was dealt, restored or reset.
// The opponent is brought into line with _difficulty: dropped at 0, created when missing,
// otherwise kept with new strategies and a topped-up rack.
void GamePlayController::initialize()
{
    setting::GameConstants::CURRENT_GAMEPLAY_ID = platform::crypto::Guid::create();
    _anm->beginGamePlay(setting::GameConstants::CURRENT_GAMEPLAY_ID, LEVEL, false);
    // The constructor has already filled the rack of the first game, so only a game that follows a
    // reset needs a deal here.
    if (_reseted) _user->refillBagWith(dealFirstRack());
    if (_difficulty == 0) {
        if (_opponent) _opponent->destroy();
        _opponent.reset();
    } else if (!_opponent) {
        _opponent =
            createOpponent(_symbolsCommonFund->getSymbols(BAG_LENGTH, false).value_or(std::vector<std::string>{}), 0);
    } else {
        _opponent->setDifficultyStrategies(_gameSettings.getStrategiesByDifficulty(_difficulty));
        // Asks just for what the rack lacks: six tiles after a reset, none when a restored rack is
        // already full.
        _opponent->refillBagWith(_symbolsCommonFund->getSymbols(_opponent->numRequiredSymbols(), false));
    }
    _bus->dispatchBusEventWith(event::GameplayEvent::DIFFICULTY_SELECTED, event::DifficultySelectedData{_difficulty},
                               EventBusConstants::TOPIC_ENGINE);
    save();
}

// Empties the position but deals nothing; the racks are filled again by initialize. The pending
// turn is cancelled first, so a late completion cannot act on the emptied board. Difficulty falls
// back to 1, so the next game has an opponent unless setDifficulty(0) comes before initialize.
void GamePlayController::reset()
{
    cancelPendingTurn();
    _reseted = true;
    _boardData->reset();
    _board->reset();
    _bag->reset();
    _symbolsCommonFund->reset();
    _user->reset();
    if (_opponent) _opponent->reset();
    _initedWithRestoreData = false;
    _difficulty = 1;
}

// Removes all the waits without asking which one is active, since no field records it. A new wait
// added to the turn flow has to be removed here too, with the topic it was added under: the
// dialog's answer uses the GUI topic, the others the engine topic.
void GamePlayController::cancelPendingTurn()
{
    _dialogTimer.reset();
    _dialogTimer.removeEventListener(platform::runtime::Timer::TIMER, this, &GamePlayController::onDialogTimer);
    const auto& engine = EventBusConstants::TOPIC_ENGINE;
    _bus->removeBusEventListener(board::BoardEventType::UI_EVENT_HIGHLITING_COMPLETE, this,
                                 &GamePlayController::onUserHighlightingComplete, engine);
    _bus->removeBusEventListener(board::BoardEventType::UI_EVENT_HIGHLITING_COMPLETE, this,
                                 &GamePlayController::onOpponentHighlightingComplete, engine);
    _bus->removeBusEventListener(bag::SymbolsBagEventType::EXCHANGE_COMPLETE, this,
                                 &GamePlayController::onExchangeComplete, engine);
    _bus->removeBusEventListener(event::DialogClosedData::TYPE, this, &GamePlayController::onPassAnswer,
                                 EventBusConstants::TOPIC_GUI);
}

// Dragging

void GamePlayController::onDropSymbolOutsideBag(Event& e)
{
    const auto* data = e.data<bag::SymbolDropData>();
    if (!data) return;
    // The board is asked before anything moves, so a refused tile simply goes back to the rack. An
    // accepted one is laid on the board first and then taken from the rack by its id, which tells
    // apart two tiles with the same letter.
    if (!_board->isPossiblePlaceSymbolToGlobal(data->globalX, data->globalY, data->symbol)) {
        _bag->driveHomeDraggedSymbol();
    } else {
        _board->placeSymbolToGlobal(data->globalX, data->globalY, data->symbol);
        _bag->pickUpSymbol(data->id);
    }
    sendUserFinishedDrag();
}

// Picks a laid tile up again: the bag takes over its view as the dragged symbol. The view may be
// null, so the cost is reset only when there is one.
void GamePlayController::onPressSymbolOnBoard(Event& e)
{
    const auto* data = e.data<board::BoardSymbolEventData>();
    if (!data) return;
    _sm->playSound(SoundConstants::SND_TILE_PICK_UP);
    if (data->symbolView) data->symbolView->resetCostToBase();
    _bag->forceApplyDraggedSymbol(data->globalX, data->globalY, data->symbolView);
    sendUserFinishedDrag();
}

// Same handover as a press, but the tile is sent home at once instead of staying under the
// pointer, and no pick-up sound is played.
void GamePlayController::onTapSymbolOnBoard(Event& e)
{
    const auto* data = e.data<board::BoardSymbolEventData>();
    if (!data) return;
    if (data->symbolView) data->symbolView->resetCostToBase();
    _bag->forceApplyDraggedSymbol(data->globalX, data->globalY, data->symbolView);
    _bag->driveHomeTappedSymbol();
    sendUserFinishedDrag();
}

// Runs after each drop, press or tap, because any of them changes the unsubmitted tiles and so the
// planned score. Listeners get the number of those tiles and the score together.
void GamePlayController::sendUserFinishedDrag()
{
    const int score = _board->drawUserScorePlan();
    _bus->dispatchBusEventWith(event::GameplayEvent::USER_FINISHED_DRAG,
                               event::UserFinishedDragData{numUnsubmittedSymbols(), score},
                               EventBusConstants::TOPIC_ENGINE);
}

// Sends the tiles laid this turn back to the rack, each flying from where it lay. Letters and
// points are parallel lists, so a cell without a letter still adds an empty string to keep the
// indexes matched.
void GamePlayController::recallFromBoardToBag()
{
    std::vector<std::string> letters;
    std::vector<platform::base::Point> points;
    for (const board::CellPosition& cell : _board->unsubmittedPlayerCellsPositions()) {
        letters.push_back(_board->getSymbolAt(cell.y, cell.x).value_or(""));
        points.push_back(_board->getSymbolGlobalCoordsAt(cell.y, cell.x));
    }
    // Must come after the loop, which reads letters and coordinates from the cells that this call
    // clears.
    _board->removeUnsubmittedPlayerSymbols();
    _bag->addAndDriveNewSymbols(letters, points);
}

// The player's move

void GamePlayController::submitWord()
{
    // Locked before the turn is judged. Each refusal below unlocks again, while an accepted move
    // stays locked until its animation, and any opponent's turn after it, is over.
    _bus->dispatchBusEventWith(event::GameplayEvent::LOCK_BUTTONS, {}, EventBusConstants::TOPIC_GAMEPLAY);
    const PlayerTurnResult& result = _user->turn();
    const auto unlock = [this] {
        _bus->dispatchBusEventWith(event::GameplayEvent::UNLOCK_BUTTONS, {}, EventBusConstants::TOPIC_GAMEPLAY);
    };
    // Builds the refusal text with a plural when needed: one wrong word ends the message with ":
    // CAT", two with "s: CAT, DOG".
    const auto incorrect = [&](bool upperCase) {
        const auto& words = result.incorrectWords();
        return text(TextConstants::INGAME_MSG_6) + (words.size() > 1 ? "s: " : ": ") + joined(words, upperCase);
    };
    switch (result.problemType()) {
    case BoardValidationProblem::NONE:
        if (result.isCorrectWord()) return acceptUserMove(result);
        unlock();
        platform::base::trace("FATAL ERROR No word");
        return;
    case BoardValidationProblem::INCORRECT: unlock(); return showMessage(DialogPanelType::OK_BUTTON, incorrect(true));
    case BoardValidationProblem::PASS:
        // Submitting nothing offers a pass only against an opponent and after the first move. The
        // listener goes in before the dialog is shown, so the answer cannot come too early. The
        // turn is not passed yet; onPassAnswer does that on a yes.
        if (!result.firstTime() && _opponent) {
            _bus->addBusEventListener(event::DialogClosedData::TYPE, this, &GamePlayController::onPassAnswer,
                                      EventBusConstants::TOPIC_GUI);
            unlock();
            return showMessage(DialogPanelType::YES_NO_BUTTONS, text(TextConstants::INGAME_MSG_2));
        }
        unlock();
        return showMessage(DialogPanelType::OK_BUTTON,
                           text(_opponent ? TextConstants::INGAME_MSG_3 : TextConstants::INGAME_MSG_1));
    case BoardValidationProblem::PLACEMENT_ERROR:
        unlock();
        return showMessage(DialogPanelType::OK_BUTTON, text(TextConstants::INGAME_MSG_4));
    case BoardValidationProblem::NO_PERMANENT_SYMBOLS:
        // On the first move there is no permanent tile to join, so this problem is expected and
        // the word is accepted if it is correct and covers the board's centre. On later moves the
        // same problem is a refusal, and the message depends on which condition failed.
        if (result.firstTime() && result.isCorrectWord() && result.isOverlapBoardCenter())
            return acceptUserMove(result);
        unlock();
        if (!result.firstTime()) return showMessage(DialogPanelType::OK_BUTTON, text(TextConstants::INGAME_MSG_5));
        return showMessage(DialogPanelType::OK_BUTTON,
                           result.isCorrectWord() ? text(TextConstants::INGAME_MSG_3) : incorrect(false));
    default: unlock(); platform::base::trace("FATAL ERROR BOARD");
    }
}

// Refills the rack before the highlight starts, so when the highlight is over an empty rack means
// that the fund had nothing left to give. The score and the next turn wait for
// onUserHighlightingComplete.
void GamePlayController::acceptUserMove(const PlayerTurnResult& result)
{
    _user->refillBagWith(_symbolsCommonFund->getSymbols(_user->numRequiredSymbols(), true));
    _bus->addBusEventListener(board::BoardEventType::UI_EVENT_HIGHLITING_COMPLETE, this,
                              &GamePlayController::onUserHighlightingComplete, EventBusConstants::TOPIC_ENGINE);
    _sm->playSound(SoundConstants::SND_USER_SUBMIT);
    _bus->dispatchBusEventWith(event::GameplayEvent::USER_STARTS_SUBMIT_VALID_WORD, {},
                               EventBusConstants::TOPIC_GAMEPLAY);
    _board->showSubmitAnimation(result.correctWords(), false);
}

void GamePlayController::onUserHighlightingComplete(Event&)
{
    _bus->dispatchBusEventWith(event::GameplayEvent::USER_FINISHED_TURN, event::TurnScoreData{_user->score()},
                               EventBusConstants::TOPIC_ENGINE);
    // The opponent's highlight ends with this same event type. Left attached, this handler would
    // run for the opponent's word as well and start another turn.
    _bus->removeBusEventListener(board::BoardEventType::UI_EVENT_HIGHLITING_COMPLETE, this,
                                 &GamePlayController::onUserHighlightingComplete, EventBusConstants::TOPIC_ENGINE);
    _board->resetUserScorePlan();
    if (!_opponent) {
        // Alone, the player goes on until the rack stays empty after a refill. Otherwise the
        // position is saved here, as no opponent's turn follows to save it.
        if (_user->numSymbols() == 0) return gameEnd(GameEndType::SOLO_MODE);
        save();
        _bus->dispatchBusEventWith(event::GameplayEvent::UNLOCK_BUTTONS, {}, EventBusConstants::TOPIC_GAMEPLAY);
        return;
    }
    // An opponent with no tiles ends the game only now, after the player has had one more move.
    // Against an opponent nothing is saved at this point: checkResultsAfterOpponent saves once
    // both have moved.
    if (_opponent->numSymbols() == 0) return gameEnd(GameEndType::USER_TURNED_AFTER_OPPENT_HAS_NO_TILES);
    if (_user->passed() && _opponent->passed()) return gameEnd(GameEndType::USER_PASSED_AFTER_OPPENT_PASSED);
    startOpponentTurn();
}

void GamePlayController::onPassAnswer(Event& e)
{
    // Removed on any answer, a no included. It also has to be gone before the opponent's turn,
    // because onDialogTimer closes its own dialog with the same event on the same topic.
    _bus->removeBusEventListener(event::DialogClosedData::TYPE, this, &GamePlayController::onPassAnswer,
                                 EventBusConstants::TOPIC_GUI);
    const auto* answer = e.data<event::DialogClosedData>();
    if (!answer || !answer->positive || !_opponent) return;
    _user->setPassed(true);
    // The passes are checked before the empty rack, so when both conditions hold the reason is 1,
    // not 3. After a played word the order is the reverse.
    if (_opponent->passed()) return gameEnd(GameEndType::USER_PASSED_AFTER_OPPENT_PASSED);
    if (_opponent->numSymbols() == 0) return gameEnd(GameEndType::USER_TURNED_AFTER_OPPENT_HAS_NO_TILES);
    startOpponentTurn();
}

// Exchanging

void GamePlayController::startExchange()
{
    // Tiles still lying on the board return to the rack first, so that they can be chosen for the
    // exchange too.
    recallFromBoardToBag();
    _bag->startExchange();
}

// An exchange submitted with no letters leaves the mode and changes no tile.
void GamePlayController::cancelExchange()
{
    _bag->submitExchange(std::nullopt);
}

void GamePlayController::submitExchange()
{
    _bus->dispatchBusEventWith(event::GameplayEvent::LOCK_BUTTONS, {}, EventBusConstants::TOPIC_GAMEPLAY);
    // With nothing selected the fund is not touched and drawn stays empty, which takes the same
    // way out as a fund that refuses the exchange.
    const std::vector<std::string> selected = _bag->symbolsToExchange();
    std::optional<std::vector<std::string>> drawn;
    if (!selected.empty()) drawn = _symbolsCommonFund->exchange(selected);
    // Without new letters the view sends no completion: leave the mode and give the turn back.
    if (!drawn || drawn->empty()) {
        _bag->submitExchange(std::nullopt);
        _bus->dispatchBusEventWith(event::GameplayEvent::UNLOCK_BUTTONS, {}, EventBusConstants::TOPIC_GAMEPLAY);
        return;
    }
    _bus->addBusEventListener(bag::SymbolsBagEventType::EXCHANGE_COMPLETE, this,
                              &GamePlayController::onExchangeComplete, EventBusConstants::TOPIC_ENGINE);
    _bag->submitExchange(drawn);
}

// Against an opponent an exchange costs the turn. In a solo game the buttons just come back.
void GamePlayController::onExchangeComplete(Event&)
{
    _bus->removeBusEventListener(bag::SymbolsBagEventType::EXCHANGE_COMPLETE, this,
                                 &GamePlayController::onExchangeComplete, EventBusConstants::TOPIC_ENGINE);
    if (_opponent)
        startOpponentTurn();
    else
        _bus->dispatchBusEventWith(event::GameplayEvent::UNLOCK_BUTTONS, {}, EventBusConstants::TOPIC_GAMEPLAY);
}

// The opponent's turn

void GamePlayController::startOpponentTurn()
{
    _bus->dispatchBusEventWith(event::GameplayEvent::LOCK_BUTTONS, {}, EventBusConstants::TOPIC_GAMEPLAY);
    // Defined before the message is fetched, because that text is read with substitutions on and
    // names the opponent.
    _lm->defineSubstitution("OPPONENT_NAME", text(TextConstants::getOpponentNameKeyByDifficulty(_difficulty)));
    showMessage(DialogPanelType::NO_BUTTONS, text(TextConstants::INGAME_MSG_7, true), true);
    // Added once however many turns attach it.
    _dialogTimer.addEventListener(platform::runtime::Timer::TIMER, this, &GamePlayController::onDialogTimer);
    // The move is chosen before the timer starts, and its result waits in the opponent until
    // onDialogTimer reads it. The message therefore stays up for the timer's 1000 ms after this
    // call returns.
    _opponent->turn();
    _dialogTimer.reset();
    _dialogTimer.start();
}

void GamePlayController::onDialogTimer(Event&)
{
    // Stopped at the first tick, so each start leads to one opponent's move.
    _dialogTimer.stop();
    _bus->dispatchBusEventWith(event::DialogClosedData::TYPE, event::DialogClosedData{false},
                               EventBusConstants::TOPIC_GUI);
    const PlayerTurnResult& result = _opponent->lastTurnResult();
    // Without a correct word there is nothing to lay or highlight, so the turn ends at once and
    // the rack is not refilled.
    if (!result.isCorrectWord() || result.problemType() != BoardValidationProblem::NONE) return finishOpponentTurn();
    if (_symbolsCommonFund->length() > 0)
        _opponent->refillBagWith(_symbolsCommonFund->getSymbols(_opponent->numRequiredSymbols(), false));
    _bus->addBusEventListener(board::BoardEventType::UI_EVENT_HIGHLITING_COMPLETE, this,
                              &GamePlayController::onOpponentHighlightingComplete, EventBusConstants::TOPIC_ENGINE);
    _sm->playSound(SoundConstants::SND_OPPONENT_TURN);
    // Only the first of the correct words is laid. The listener is already in place, as the call
    // starts the highlight that ends the turn.
    if (_board->applyOpponentWord(result.correctWords().front(), true) == 0) {
        // Nothing laid, so no highlight will come to end the turn.
        platform::base::trace("Warning :: the opponent's word adds no tile");
        _bus->removeBusEventListener(board::BoardEventType::UI_EVENT_HIGHLITING_COMPLETE, this,
                                     &GamePlayController::onOpponentHighlightingComplete,
                                     EventBusConstants::TOPIC_ENGINE);
        finishOpponentTurn();
    }
}

void GamePlayController::onOpponentHighlightingComplete(Event&)
{
    _bus->removeBusEventListener(board::BoardEventType::UI_EVENT_HIGHLITING_COMPLETE, this,
                                 &GamePlayController::onOpponentHighlightingComplete, EventBusConstants::TOPIC_ENGINE);
    finishOpponentTurn();
}

// The common end of the opponent's turn, reached after a highlight, without a word, or when the
// word adds no tile.
void GamePlayController::finishOpponentTurn()
{
    _bus->dispatchBusEventWith(event::GameplayEvent::UNLOCK_BUTTONS, {}, EventBusConstants::TOPIC_GAMEPLAY);
    _bus->dispatchBusEventWith(event::GameplayEvent::OPPONENT_FINISHED_TURN, event::TurnScoreData{_opponent->score()},
                               EventBusConstants::TOPIC_ENGINE);
    checkResultsAfterOpponent();
}

// An empty player's rack is checked first and gives reason 6, even if both have passed, which
// alone gives 4. If the game goes on, the position is saved with the player to move.
void GamePlayController::checkResultsAfterOpponent()
{
    if (_user->numSymbols() == 0) return gameEnd(GameEndType::OPPONENT_TURNED_AFTER_USER_HAS_NO_TILES);
    if (_user->passed() && _opponent->passed()) return gameEnd(GameEndType::OPPONENT_PASSED_AFTER_USER_PASSED);
    save();
}

void GamePlayController::gameEnd(int reason)
{
    _sm->playSound(SoundConstants::SND_GAME_OVER);
    // A win needs a strictly higher score: 120 to 120 is reported as failed. In a solo game
    // opponentScore() is 0, so any score above 0 wins.
    const bool won = _user->score() > opponentScore();
    _anm->endGamePlay(setting::GameConstants::CURRENT_GAMEPLAY_ID, LEVEL, _user->score(),
                      won ? core::analytic::EndState::Succeeded : core::analytic::EndState::Failed);
    // The play has ended: a later pause or resume must not report it again.
    setting::GameConstants::CURRENT_GAMEPLAY_ID.clear();
    _anm->endSession();
    // Wipes the unfinished game, so that the next start does not restore a finished one.
    _storage->saveData(setting::StorageItemKey::PROGRESS, nullptr);
    // The opponent's score is sent as -1 in a solo game, which keeps it apart from an opponent who
    // scored 0.
    _bus->dispatchBusEventWith(
        event::GameplayEvent::GAME_END,
        event::GameEndData{reason, _difficulty, _user->score(), _opponent ? _opponent->score() : -1},
        EventBusConstants::TOPIC_GAMEPLAY);
}

void GamePlayController::showMessage(const std::string& dialogType, const std::string& message, bool opponent)
{
    _bus->dispatchBusEventWith(event::GameplayEvent::SHOW_MESSAGE,
                               event::ShowMessageData{dialogType, message, opponent},
                               EventBusConstants::TOPIC_GAMEPLAY);
}

// A key with no string gives empty text, so a message can be shown without its wording but never
// fails here.
std::string GamePlayController::text(const std::string& key, bool doSubstitutions) const
{
    return _lm->getString(key, "", doSubstitutions).value_or("");
}

// The saved game

std::string GamePlayController::serializeToJSON() const
{
    return SavedGame::write(_user->serializeToJSON(),
                            _opponent ? std::optional(_opponent->serializeToJSON()) : std::nullopt,
                            _symbolsCommonFund->serializeToJSON(), _board->serializeToJSON(), _difficulty);
}

// A refused save leaves the store as it was, so the last good position remains the one to restore.
// This also happens in an ordinary endgame, once the fund can no longer fill both racks.
void GamePlayController::save()
{
    // Only a position with both racks full is kept, counted from the tiles where they are.
    const int tiles = _user->numSymbols() + (_opponent ? _opponent->numSymbols() : 0) + _symbolsCommonFund->length() +
                      _board->numOccupiedCells();
    const bool racksFull = _user->numSymbols() == BAG_LENGTH && (!_opponent || _opponent->numSymbols() == BAG_LENGTH);
    if (tiles != SavedGame::TOTAL_TILES || !racksFull) {
        platform::base::trace("Warning :: Save Progress Error Validation");
        return;
    }
    _storage->saveData(setting::StorageItemKey::PROGRESS, serializeToJSON());
}

}  // namespace game::gameplay::controller
