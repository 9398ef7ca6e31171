/*
 * Runs the in-game screen: builds its controls from a layout, turns presses into controller calls
 * and bus events, and refreshes scores, labels and enabled states from the events that come back.
 * assetsLoaded builds the tree and starts listening; initializeWithGameplay must follow before
 * presses or game events arrive, since many handlers use _gamePlay unchecked. Recall and Submit
 * each serve a normal and an exchange mode by swapping their handler and label. Controls and texts
 * are looked up by name in _tree and _texts, and the small setters skip a name that isn't there.
 */
#include "ui/panel/gamepanel/GamePanel.h"

#include "core/IApplicationContext.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "game/gameplay/bag/ISymbolsBagView.h"
#include "game/gameplay/bag/SymbolsBag.h"
#include "game/gameplay/bag/SymbolsBagEventType.h"
#include "game/gameplay/board/Board.h"
#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "platform/animation/Juggler.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/Image.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/SoundConstants.h"
#include "setting/TextConstants.h"
#include "ui/adrequester/IAdRequester.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/panel/gamepanel/GameScreenLayout.h"
#include "ui/panel/gamepanel/KeyboardUI.h"
#include "ui/panel/gamepanel/KeyboardUIEvent.h"

namespace ui::panel::gamepanel {

namespace {

using core::ui::components::textfield::VelTextField;
using game::gameplay::event::GameplayEvent;
using platform::events::Event;
using setting::AssetsHelper;
using setting::EventBusConstants;
using setting::TextConstants;
using Layout = GameScreenLayout;

// The texts the screen makes, by name.
const std::string LABEL_SUFFIX = "_label";
const std::string USER_SCORE = "user_score";
const std::string USER_SCORE_NAME = "user_score_name";
const std::string USER_UNSUBMITTED_SCORE = "user_unsubmitted_score";
const std::string OPPONENT_SCORE = "opponent_score";
const std::string OPPONENT_SCORE_NAME = "opponent_score_name";
const std::string FUND = "fund";
const std::string ZERO = "0";

// Shares of the score boards where the names sit.
constexpr double NAME_HEIGHT = 0.4;
constexpr double NAME_Y = 0.07;

}  // namespace

GamePanel::GamePanel(core::IApplicationContext* context) : BasePanel(context, false)
{
    if (context) _gui = context->getRealization<core::ui::guiSystem::IGuiBuilder>();
}

GamePanel::~GamePanel() = default;

void GamePanel::assetsLoaded()
{
    BasePanel::assetsLoaded();
    initializeContent();
}

void GamePanel::initializeContent()
{
    if (_context) _tm = _context->getRealization<core::assets::textureManager::ITextureManager>();
    buildLayout(AssetsHelper::GUI_GAMEPANEL_XML, _tree);
    // The tree is filled before listening starts, so the first event already finds its controls.
    listenToBus(true);
}

void GamePanel::listenToBus(bool on)
{
    // The flag makes repeated calls harmless: a second "on" adds no duplicate listeners, and an
    // "off" without an "on" does nothing. Without a bus the flag stays as it was.
    if (!_bus || on == _listening) return;
    _listening = on;
    using game::gameplay::bag::SymbolsBagEventType;
    using game::gameplay::board::BoardEventType;
    // One table serves both directions, so each listener is removed with the same type, handler
    // and topic it was added with. A new event needs only a row here.
    const struct {
        const std::string& type;
        const std::string& topic;
        Handler handler;
    } listeners[] = {
        {GameplayEvent::USER_FINISHED_TURN, EventBusConstants::TOPIC_ENGINE, &GamePanel::handleUserFinishTurn},
        {GameplayEvent::OPPONENT_FINISHED_TURN, EventBusConstants::TOPIC_ENGINE, &GamePanel::handleOpponentFinishTurn},
        {GameplayEvent::USER_STARTS_SUBMIT_VALID_WORD, EventBusConstants::TOPIC_GAMEPLAY,
         &GamePanel::handleUserStartsSubmitValidWord},
        {BoardEventType::UI_EVENT_SCORE_FLY_COMPLETE, EventBusConstants::TOPIC_ENGINE, &GamePanel::handleUpdateScore},
        {GameplayEvent::USER_FINISHED_DRAG, EventBusConstants::TOPIC_ENGINE, &GamePanel::handleUserFinishedDrag},
        {GameplayEvent::DIFFICULTY_SELECTED, EventBusConstants::TOPIC_ENGINE, &GamePanel::handleDifficultySelected},
        {SymbolsBagEventType::PRESS_ON_BLANK_SYMBOL, EventBusConstants::TOPIC_ENGINE,
         &GamePanel::handlePressOnBlankSymbol},
        {GameplayEvent::LOCK_BUTTONS, EventBusConstants::TOPIC_GAMEPLAY, &GamePanel::handleLockButtons},
        {GameplayEvent::UNLOCK_BUTTONS, EventBusConstants::TOPIC_GAMEPLAY, &GamePanel::handleUnlockButtons},
    };
    for (const auto& listener : listeners) {
        if (on)
            _bus->addBusEventListener(listener.type, this, listener.handler, listener.topic);
        else
            _bus->removeBusEventListener(listener.type, this, listener.handler, listener.topic);
    }
}

void GamePanel::initializeWithGameplay(game::gameplay::controller::IGameplayController& controller)
{
    // Kept as a bare pointer: the controller must live until dispose, which still uses it to take
    // the board's view off the screen.
    _gamePlay = &controller;
    initializeViewElements();
}

void GamePanel::initializeViewElements()
{
    // Fixed layout coordinates are multiplied by s; lengths measured from a control's own width or
    // height are used as they are.
    const double s = scaleFactor();
    auto container = [this](const std::string& name) {
        const auto it = _tree.find(name);
        return it == _tree.end() ? nullptr : it->second;
    };
    if (auto grid = container(Layout::GRID_CONTAINER)) grid->addChild(_gamePlay->board().view());
    // Kept beyond this method, because locking, unlocking and the blank-letter choice all go
    // through the rack's view later.
    _bagView = _gamePlay->bag().view();
    if (auto bag = container(Layout::BAG_CONTAINER)) {
        const auto rack = _bagView->display();
        rack->setPosition(Layout::BAG_X * s, Layout::BAG_Y * s);
        bag->addChild(rack);
    }

    if (auto exchange = buttonIn(_tree, Layout::BTN_EXCHANGE))
        exchange->addEventListener(Event::TRIGGERED, this, &GamePanel::handlePressExchange);
    makeLabel(Layout::BTN_EXCHANGE, TextConstants::EXCHANGE);
    // Submit and Recall go through setPressHandler because their handler changes with the mode;
    // the handlers of Exchange, the word list and Options stay the same, so those are attached
    // directly.
    setPressHandler(Layout::BTN_SUBMIT, _submitHandler, &GamePanel::handlePressSubmitWord);
    makeLabel(Layout::BTN_SUBMIT, TextConstants::SUBMIT);
    setPressHandler(Layout::BTN_RECALL, _recallHandler, &GamePanel::handlePressRecallFromBoardToBag);
    makeLabel(Layout::BTN_RECALL, TextConstants::RECALL);
    if (auto wordList = buttonIn(_tree, Layout::BTN_WORDLIST))
        wordList->addEventListener(Event::TRIGGERED, this, &GamePanel::handlePressWordList);
    if (auto options = buttonIn(_tree, Layout::BTN_OPTIONS))
        options->addEventListener(Event::TRIGGERED, this, &GamePanel::handlePressOptions);
    makeLabel(Layout::BTN_WORDLIST, TextConstants::WORD_LIST);

    const auto userBoard = container(Layout::USER_SCORE_BOARD);
    const auto opponentBoard = container(Layout::OPPONENT_SCORE_BOARD);
    const auto tab = container(Layout::USER_SUBSCORE_BOARD);
    // A board missing from the layout counts as zero wide and high, and makeText then leaves out
    // the texts that belong to it.
    const double userW = userBoard ? userBoard->width() : 0, userH = userBoard ? userBoard->height() : 0;
    const double opponentW = opponentBoard ? opponentBoard->width() : 0;
    const double opponentH = opponentBoard ? opponentBoard->height() : 0;
    makeText(USER_SCORE, Layout::USER_SCORE_BOARD, userW * Layout::SCORE_WIDTH, userH * Layout::SCORE_HEIGHT,
             std::to_string(_gamePlay->userScore()), AssetsHelper::FONT_BIG_WHITE_BOLD_STROKE,
             userW * Layout::USER_TEXT_X, userH * Layout::SCORE_Y);
    makeText(USER_SCORE_NAME, Layout::USER_SCORE_BOARD, userW * Layout::SCORE_WIDTH, userH * NAME_HEIGHT,
             text(TextConstants::USER_NAME), AssetsHelper::FONT_BIG_WHITE_BOLD, userW * Layout::USER_TEXT_X,
             userH * NAME_Y);
    // The preview total takes its height from the user's score board, not from the tab, so it gets
    // the same box height as the user's total.
    makeText(USER_UNSUBMITTED_SCORE, Layout::USER_SUBSCORE_BOARD, (tab ? tab->width() : 0) * Layout::TAB_TEXT_WIDTH,
             userH * Layout::SCORE_HEIGHT, ZERO, AssetsHelper::FONT_BIG_WHITE_BOLD_STROKE, Layout::TAB_TEXT_X * s,
             Layout::TAB_TEXT_Y * s);
    makeText(OPPONENT_SCORE, Layout::OPPONENT_SCORE_BOARD, opponentW * Layout::SCORE_WIDTH,
             opponentH * Layout::SCORE_HEIGHT, std::to_string(_gamePlay->opponentScore()),
             AssetsHelper::FONT_BIG_WHITE_BOLD_STROKE, opponentW * Layout::OPPONENT_TEXT_X,
             opponentH * Layout::SCORE_Y);
    makeText(OPPONENT_SCORE_NAME, Layout::OPPONENT_SCORE_BOARD, opponentW * Layout::SCORE_WIDTH, userH * NAME_HEIGHT,
             text(TextConstants::getOpponentNameKeyByDifficulty(_gamePlay->difficulty())),
             AssetsHelper::FONT_BIG_WHITE_BOLD, opponentW * Layout::OPPONENT_TEXT_X, opponentH * NAME_Y);

    setVisible(Layout::BAG_EXCHANGE_CONTAINER, false);
    // Exchange starts disabled; later game events switch it on when their conditions hold.
    setEnabled(Layout::BTN_EXCHANGE, false);
    if (const auto icon = container(Layout::BAG_ICON)) {
        const double w = icon->width(), h = icon->height();
        makeText(FUND, Layout::BAG_ICON, w * Layout::FUND_WIDTH, h * Layout::FUND_HEIGHT, std::to_string(fund()),
                 AssetsHelper::FONT_SMALL_WHITE, 0, 0);
        const auto& field = _texts.at(FUND);
        // makeText put the field at 0, 0 by its default origin; from here on its centre is what
        // gets positioned.
        field->alignPivot();
        // The field is a child of the icon, so a distance measured on the displayed size is
        // divided by the icon's scale: a point 40 across an icon shown at scale 0.5 lies at 80 in
        // the icon's own units.
        field->setPosition(static_cast<int>(w * Layout::FUND_X / icon->scaleX()),
                           static_cast<int>(h * Layout::FUND_Y / icon->scaleY()));
    }

    // The keyboard needs a container to build in. If the element is missing or of another kind
    // there is no selector, and pressing a blank tile then changes nothing on this screen.
    if (const auto area =
            std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(container(Layout::BLANK_SELECTION))) {
        _symbolSelector = std::make_unique<KeyboardUI>(_tm, _sm, area, true, s);
        _symbolSelector->setX(KEYBOARD_X * s);
        _symbolSelector->setY(KEYBOARD_Y * s);
        _symbolSelector->hide();
    }
    // Practice has no opponent to picture, so the icon is not made until a game with one is
    // selected.
    if (!practice()) updateOpponentIcon();
}

// Texts and controls

void GamePanel::makeLabel(const std::string& button, const std::string& key)
{
    const auto control = buttonIn(_tree, button);
    if (!control) return;
    const double w = control->width(), h = control->height();
    auto label = std::make_shared<VelTextField>(static_cast<int>(w - Layout::LABEL_MARGIN),
                                                static_cast<int>(h * Layout::LABEL_HEIGHT), text(key),
                                                AssetsHelper::FONT_BIG_BLUE, Layout::LABEL_FONT_SIZE);
    label->setAutoScale(false);
    // The same truncated height is used for the box and for its place, so the label ends exactly
    // at the button's bottom edge. With h 101 and a share of 0.5, the box is 50 high and starts at
    // 101 - 50 = 51.
    label->setY(h - static_cast<int>(h * Layout::LABEL_HEIGHT));
    label->setTouchable(false);
    control->button()->contents()->addChild(label);
    // The key is the button's name plus the suffix; the mode changes rebuild that same key to
    // replace the label's text.
    _texts[button + LABEL_SUFFIX] = label;
}

void GamePanel::makeText(const std::string& name, const std::string& parent, double width, double height,
                         const std::string& value, const std::string& font, double x, double y)
{
    const auto it = _tree.find(parent);
    if (it == _tree.end()) return;
    auto field = std::make_shared<VelTextField>(static_cast<int>(width), static_cast<int>(height), value, font,
                                                name == FUND ? Layout::FUND_FONT_SIZE : Layout::SCORE_FONT_SIZE);
    field->setAutoScale(true);
    field->setPosition(x, y);
    field->setTouchable(false);
    it->second->addChild(field);
    _texts[name] = field;
}

GamePanel::TextFieldPtr GamePanel::textOf(const std::string& name) const
{
    const auto it = _texts.find(name);
    return it == _texts.end() ? nullptr : it->second;
}

void GamePanel::setText(const std::string& name, const std::string& value)
{
    if (const auto field = textOf(name)) field->setText(value);
}

void GamePanel::setEnabled(const std::string& button, bool on)
{
    if (const auto control = buttonIn(_tree, button)) control->setEnabled(on);
}

void GamePanel::setVisible(const std::string& element, bool on)
{
    if (const auto it = _tree.find(element); it != _tree.end()) it->second->setVisible(on);
}

// A press runs one handler at a time: Recall's and Submit's change with the mode.
void GamePanel::setPressHandler(const std::string& button, Handler& current, Handler next)
{
    const auto control = buttonIn(_tree, button);
    // Removal needs the very handler that was added, and current is the record of it. On the first
    // call it is null and there is nothing to remove.
    if (control && current) control->removeEventListener(Event::TRIGGERED, this, current);
    current = next;
    if (control && next) control->addEventListener(Event::TRIGGERED, this, next);
}

// Restores Recall's handler, label and look after an exchange, but not its enabled state: callers
// set that themselves, by whether tiles lie on the board.
void GamePanel::backToRecall()
{
    setPressHandler(Layout::BTN_RECALL, _recallHandler, &GamePanel::handlePressRecallFromBoardToBag);
    setText(Layout::BTN_RECALL + LABEL_SUFFIX, text(TextConstants::RECALL));
    if (const auto recall = buttonIn(_tree, Layout::BTN_RECALL); recall && _tm) {
        // A texture that isn't found leaves the button's present state picture in place.
        if (auto up = _tm->getTextureInAtlas(AssetsHelper::GAME_RECALL_BUTTON_UP)) recall->setUpState(up);
        if (auto over = _tm->getTextureInAtlas(AssetsHelper::GAME_RECALL_BUTTON_DOWN)) recall->setOverState(over);
    }
}

// Only the handler changes here. The label is left to the callers, since normal mode shows either
// Submit or Pass.
void GamePanel::backToSubmitWord()
{
    setPressHandler(Layout::BTN_SUBMIT, _submitHandler, &GamePanel::handlePressSubmitWord);
}

void GamePanel::slideTab(double x)
{
    const auto it = _tree.find(Layout::USER_SUBSCORE_BOARD);
    if (it == _tree.end()) return;
    auto& juggler = platform::animation::Juggler::main();
    // A slide still running is dropped first, or two tweens would pull the tab to different places
    // at once. Unlocking and the end of the opponent's turn can both ask for a slide close
    // together.
    juggler.removeTweens(it->second.get());
    auto tween = std::make_shared<platform::display::DisplayTween>(it->second, TAB_SLIDE_S);
    tween->moveTo(x * scaleFactor(), it->second->y());
    juggler.add(tween);
}

void GamePanel::showFund()
{
    setText(FUND, std::to_string(fund()));
}

bool GamePanel::tilesPlaced() const
{
    // False as well when no controller is set, so Recall then stays off.
    return _gamePlay && _gamePlay->numUnsubmittedSymbols() > 0;
}

bool GamePanel::hasScored() const
{
    // Asks only whether the controller has turns; the points themselves play no part. It decides
    // whether Submit may read Pass and, in several places, whether Exchange is offered.
    return _gamePlay && _gamePlay->hasTurns();
}

bool GamePanel::practice() const
{
    return _gamePlay && _gamePlay->isSolo();
}

int GamePanel::fund() const
{
    return _gamePlay ? _gamePlay->fundLength() : 0;
}

void GamePanel::showAd()
{
    if (_adRequester) _adRequester->requestMidrollAd();
}

void GamePanel::updateOpponentIcon()
{
    const auto board = _tree.find(Layout::OPPONENT_SCORE_BOARD);
    const int difficulty = _gamePlay->difficulty();
    const auto texture =
        _tm ? _tm->getTextureInAtlas(AssetsHelper::getOpponentIconAssetByDifficulty(difficulty)) : nullptr;
    if (texture && board != _tree.end()) {
        // The image is made once; a later change of difficulty only swaps its texture, so no
        // second icon is stacked on the board.
        if (!_opponentIcon) {
            _opponentIcon = std::make_shared<platform::display::Image>(texture);
            _opponentIcon->setTouchable(false);
            // Sets the icon against the board's right edge: on a board 300 wide, an icon of 60
            // with a scaled margin of 10 starts at 300 - 60 - 10 = 230.
            _opponentIcon->setPosition(board->second->width() - _opponentIcon->width() - ICON_MARGIN * scaleFactor(),
                                       ICON_MARGIN);
            board->second->addChild(_opponentIcon);
        } else {
            _opponentIcon->setTexture(texture);
        }
    }
    // Runs even when the texture or the board is missing, so the name follows the difficulty
    // regardless of the icon.
    setText(OPPONENT_SCORE_NAME, text(TextConstants::getOpponentNameKeyByDifficulty(difficulty)));
}

// Clears only the displayed numbers; the controller keeps its values, and handleDifficultySelected
// writes the real totals and fund again.
void GamePanel::reset()
{
    for (const auto* name : {&USER_UNSUBMITTED_SCORE, &USER_SCORE, &OPPONENT_SCORE, &FUND}) setText(*name, ZERO);
}

// Presses: an ad request, then the click, then the work.

void GamePanel::handlePressOptions(Event&)
{
    showAd();
    playButtonClickSound();
    if (_bus)
        _bus->dispatchBusEventWith(guimanager::event::GuiEvent::GUI_OPTIONS_SHOW, {}, EventBusConstants::TOPIC_GUI);
}

void GamePanel::handlePressWordList(Event&)
{
    showAd();
    playButtonClickSound();
    if (_bus)
        _bus->dispatchBusEventWith(guimanager::event::GuiEvent::GUI_WORD_LIST_SHOW, guimanager::event::GuiEmptyData{},
                                   EventBusConstants::TOPIC_GUI);
}

void GamePanel::handlePressRecallFromBoardToBag(Event&)
{
    showAd();
    if (_sm) _sm->playSound(setting::SoundConstants::SND_RECALL);
    playButtonClickSound();
    setText(USER_UNSUBMITTED_SCORE, ZERO);
    _gamePlay->recallFromBoardToBag();
    setEnabled(Layout::BTN_RECALL, false);
    // With the tiles back in the rack a press on Submit means passing. Before the first turn the
    // label is left alone, and practice, which has no opponent to pass to, keeps Submit.
    if (hasScored())
        setText(Layout::BTN_SUBMIT + LABEL_SUFFIX, text(practice() ? TextConstants::SUBMIT : TextConstants::PASS));
}

// Enters exchange mode: Recall becomes Cancel, Submit hands over the chosen tiles, and the
// remaining game buttons are switched off. Options alone keeps its state.
void GamePanel::handlePressExchange(Event&)
{
    showAd();
    playButtonClickSound();
    // Listening starts before startExchange, so a selection event sent during that call is not
    // missed.
    listenToExchangeSelection(true);
    setPressHandler(Layout::BTN_RECALL, _recallHandler, &GamePanel::handlePressCancelExchange);
    setText(Layout::BTN_RECALL + LABEL_SUFFIX, text(TextConstants::CANCEL));
    setEnabled(Layout::BTN_RECALL, true);
    if (const auto recall = buttonIn(_tree, Layout::BTN_RECALL); recall && _tm) {
        if (auto up = _tm->getTextureInAtlas(AssetsHelper::GAME_CANCEL_BUTTON_UP)) recall->setUpState(up);
        if (auto over = _tm->getTextureInAtlas(AssetsHelper::GAME_CANCEL_BUTTON_DOWN)) recall->setOverState(over);
    }
    _gamePlay->startExchange();
    // Submit goes off with the others because nothing is selected yet;
    // handleSelectSymbolToExchange switches it on.
    for (const auto* button : {&Layout::BTN_EXCHANGE, &Layout::BTN_WORDLIST, &Layout::BTN_SUBMIT})
        setEnabled(*button, false);
    setVisible(Layout::BAG_EXCHANGE_CONTAINER, true);
    setPressHandler(Layout::BTN_SUBMIT, _submitHandler, &GamePanel::handlePressSubmitExchange);
    // The label may still read Pass from normal mode.
    setText(Layout::BTN_SUBMIT + LABEL_SUFFIX, text(TextConstants::SUBMIT));
}

// Takes the controls out of exchange mode and then has the controller cancel. Recall was enabled
// to act as Cancel, and backToRecall doesn't change that, so it has to be switched off separately.
void GamePanel::handlePressCancelExchange(Event&)
{
    showAd();
    playButtonClickSound();
    setEnabled(Layout::BTN_SUBMIT, true);
    setVisible(Layout::BAG_EXCHANGE_CONTAINER, false);
    backToRecall();
    backToSubmitWord();
    setText(Layout::BTN_SUBMIT + LABEL_SUFFIX, text(practice() ? TextConstants::SUBMIT : TextConstants::PASS));
    setEnabled(Layout::BTN_RECALL, false);
    setEnabled(Layout::BTN_EXCHANGE, true);
    setEnabled(Layout::BTN_WORDLIST, true);
    _gamePlay->cancelExchange();
}

// Serves the button under both of its normal labels, Submit and Pass: the controller gets the same
// call either way and works from the tiles it knows of.
void GamePanel::handlePressSubmitWord(Event&)
{
    showAd();
    playButtonClickSound();
    _gamePlay->submitWord();
}

void GamePanel::handlePressSubmitExchange(Event&)
{
    showAd();
    playButtonClickSound();
    // The choice is final from here on, so selection events must no longer change the buttons.
    listenToExchangeSelection(false);
    setText(USER_UNSUBMITTED_SCORE, ZERO);
    _gamePlay->submitExchange();
    setVisible(Layout::BAG_EXCHANGE_CONTAINER, false);
    backToRecall();
    backToSubmitWord();
    // These stay off while the turn passes on; the unlock event or the end of the opponent's turn
    // switches them back on.
    for (const auto* button : {&Layout::BTN_SUBMIT, &Layout::BTN_RECALL, &Layout::BTN_WORDLIST})
        setEnabled(*button, false);
}

// Unlike listenToBus this keeps no flag: a new game and dispose both call it with false whether or
// not an exchange is under way.
void GamePanel::listenToExchangeSelection(bool on)
{
    if (!_bus) return;
    using game::gameplay::bag::SymbolsBagEventType;
    const auto& engine = EventBusConstants::TOPIC_ENGINE;
    if (on) {
        _bus->addBusEventListener(SymbolsBagEventType::SELECT_SYMBOL_TO_EXCHANGE, this,
                                  &GamePanel::handleSelectSymbolToExchange, engine);
        _bus->addBusEventListener(SymbolsBagEventType::DESELECT_ALL_SYMBOLS_TO_EXCHANGE, this,
                                  &GamePanel::handleDeSelectSymbolToExchange, engine);
    } else {
        _bus->removeBusEventListener(SymbolsBagEventType::SELECT_SYMBOL_TO_EXCHANGE, this,
                                     &GamePanel::handleSelectSymbolToExchange, engine);
        _bus->removeBusEventListener(SymbolsBagEventType::DESELECT_ALL_SYMBOLS_TO_EXCHANGE, this,
                                     &GamePanel::handleDeSelectSymbolToExchange, engine);
    }
}

void GamePanel::handleSelectSymbolToExchange(Event&)
{
    setEnabled(Layout::BTN_SUBMIT, true);
    // In exchange mode this button is Cancel.
    setEnabled(Layout::BTN_RECALL, true);
}

void GamePanel::handleDeSelectSymbolToExchange(Event&)
{
    // Only Submit goes off. Cancel stays available, so the player can still leave the exchange
    // with nothing selected.
    setEnabled(Layout::BTN_SUBMIT, false);
}

// Bus events

void GamePanel::handleUserStartsSubmitValidWord(Event&)
{
    slideTab(TAB_IN_X);
}

void GamePanel::handleUpdateScore(Event& event)
{
    if (_sm) _sm->playSound(setting::SoundConstants::SND_SCORE);
    const auto* data = event.data<game::gameplay::board::ScoreFlyCompleteData>();
    // The event only says whose score arrived; the total is read from the controller. An event
    // without data counts as the user's. Totals thus change when the points land, not when the
    // turn ends.
    if (data && data->opponent)
        setText(OPPONENT_SCORE, std::to_string(_gamePlay->opponentScore()));
    else
        setText(USER_SCORE, std::to_string(_gamePlay->userScore()));
}

// Options goes with the other controls, so that no screen opens over a pending turn.
void GamePanel::handleLockButtons(Event&)
{
    if (_bagView) _bagView->lock();
    for (const auto* button :
         {&Layout::BTN_RECALL, &Layout::BTN_WORDLIST, &Layout::BTN_SUBMIT, &Layout::BTN_EXCHANGE, &Layout::BTN_OPTIONS})
        setEnabled(*button, false);
}

void GamePanel::handleUnlockButtons(Event&)
{
    if (_bagView) _bagView->unlock();
    // States are worked out afresh instead of being restored from before the lock, because the
    // rack, the board and the fund may have changed meanwhile.
    setEnabled(Layout::BTN_RECALL, tilesPlaced());
    setEnabled(Layout::BTN_WORDLIST, true);
    setEnabled(Layout::BTN_SUBMIT, true);
    // The comparison is strict: a fund of exactly EXCHANGE_MIN_FUND is not enough for an exchange.
    setEnabled(Layout::BTN_EXCHANGE, hasScored() && fund() > EXCHANGE_MIN_FUND);
    setEnabled(Layout::BTN_OPTIONS, true);
    // Back after every turn, not only the opponent's, so the preview total stays in sight.
    slideTab(TAB_OUT_X);
}

void GamePanel::handleUserFinishedDrag(Event& event)
{
    const auto* data = event.data<game::gameplay::event::UserFinishedDragData>();
    if (!data) return;
    setEnabled(Layout::BTN_RECALL, data->numUnsubmittedTiles > 0);
    // Once there are turns, two tiles worth 14 give Submit and a preview of 14, and taking both
    // back gives Pass. Before that, and in practice, the label isn't touched.
    if (hasScored() && !practice())
        setText(Layout::BTN_SUBMIT + LABEL_SUFFIX,
                text(data->numUnsubmittedTiles > 0 ? TextConstants::SUBMIT : TextConstants::PASS));
    setText(USER_UNSUBMITTED_SCORE, std::to_string(data->unsubmittedScore));
}

// A new game: back to normal mode, every control as the game's start wants it.
void GamePanel::handleDifficultySelected(Event&)
{
    setEnabled(Layout::BTN_RECALL, false);
    backToRecall();
    setEnabled(Layout::BTN_SUBMIT, true);
    backToSubmitWord();
    setEnabled(Layout::BTN_EXCHANGE, hasScored() && fund() > EXCHANGE_MIN_FUND);
    setText(Layout::BTN_SUBMIT + LABEL_SUFFIX,
            text(hasScored() && !practice() ? TextConstants::PASS : TextConstants::SUBMIT));
    setEnabled(Layout::BTN_WORDLIST, true);
    setEnabled(Layout::BTN_OPTIONS, true);
    // The board holds the opponent's total, name and icon, so hiding it removes all three in
    // practice.
    setVisible(Layout::OPPONENT_SCORE_BOARD, !practice());
    if (!practice()) updateOpponentIcon();
    setVisible(Layout::BAG_EXCHANGE_CONTAINER, false);
    // The previous game may have been left during an exchange or with the keyboard open; both sets
    // of listeners go, so that neither acts on the new game.
    listenToExchangeSelection(false);
    listenToKeyboard(false);
    if (_symbolSelector) _symbolSelector->hide();
    if (const auto tab = _tree.find(Layout::USER_SUBSCORE_BOARD); tab != _tree.end()) {
        // The tab is put in place at once instead of sliding. A slide still running would move it
        // away from this position again.
        platform::animation::Juggler::main().removeTweens(tab->second.get());
        tab->second->setX(TAB_OUT_X * scaleFactor());
    }
    showFund();
    setText(USER_SCORE, std::to_string(_gamePlay->userScore()));
    setText(OPPONENT_SCORE, std::to_string(_gamePlay->opponentScore()));
}

void GamePanel::handleUserFinishTurn(Event&)
{
    setEnabled(Layout::BTN_RECALL, false);
    // No check for earlier turns is needed, as one has just ended.
    setEnabled(Layout::BTN_EXCHANGE, fund() > EXCHANGE_MIN_FUND);
    setText(USER_UNSUBMITTED_SCORE, ZERO);
    // The fund is shown again here because a finished turn may have drawn tiles from it.
    showFund();
}

void GamePanel::handleOpponentFinishTurn(Event&)
{
    // The player may have laid tiles while the opponent was playing: Recall is then on, and Submit
    // must not read Pass.
    setEnabled(Layout::BTN_RECALL, tilesPlaced());
    backToRecall();
    setEnabled(Layout::BTN_WORDLIST, true);
    setEnabled(Layout::BTN_SUBMIT, true);
    setEnabled(Layout::BTN_EXCHANGE, fund() > EXCHANGE_MIN_FUND);
    setText(Layout::BTN_SUBMIT + LABEL_SUFFIX,
            text(practice() || tilesPlaced() ? TextConstants::SUBMIT : TextConstants::PASS));
    showFund();
    slideTab(TAB_OUT_X);
}

// The blank-letter keyboard

void GamePanel::handlePressOnBlankSymbol(Event& event)
{
    const auto* data = event.data<game::gameplay::bag::SymbolDropData>();
    // Leaving before the buttons go off matters: they come back on when the keyboard closes, and
    // without a selector it would never open.
    if (!data || !_symbolSelector) return;
    // The keyboard's event carries only the letter, so the tile it is meant for has to be
    // remembered here.
    _selectedInBagBlankTileId = data->id;
    for (const auto* button : {&Layout::BTN_EXCHANGE, &Layout::BTN_RECALL, &Layout::BTN_SUBMIT, &Layout::BTN_WORDLIST})
        setEnabled(*button, false);
    listenToKeyboard(true);
    _symbolSelector->show();
}

// The listeners are attached just for the time the keyboard is open, so each opening has to be
// matched by a removal, or a letter would be handled twice.
void GamePanel::listenToKeyboard(bool on)
{
    if (!_symbolSelector) return;
    if (on) {
        _symbolSelector->addEventListener(KeyboardUIEvent::SELECT_SYMBOL_VALUE, this,
                                          &GamePanel::handleSymbolSelectorSelect);
        _symbolSelector->addEventListener(KeyboardUIEvent::PRESS_CLOSE, this,
                                          &GamePanel::handleSymbolSelectorPressClose);
    } else {
        _symbolSelector->removeEventListener(KeyboardUIEvent::SELECT_SYMBOL_VALUE, this,
                                             &GamePanel::handleSymbolSelectorSelect);
        _symbolSelector->removeEventListener(KeyboardUIEvent::PRESS_CLOSE, this,
                                             &GamePanel::handleSymbolSelectorPressClose);
    }
}

void GamePanel::handleSymbolSelectorSelect(Event& event)
{
    // The keyboard is not closed here: the player can pick another letter for the same tile until
    // pressing Close.
    if (const auto* data = event.data<KeyboardSymbolData>(); data && _bagView)
        _bagView->setValueToTileWithId(data->symbol, _selectedInBagBlankTileId);
}

void GamePanel::handleSymbolSelectorPressClose(Event&)
{
    // Selecting ends before closeSymbolSelectorPanel has the view submit the values.
    if (_bagView) _bagView->stopSelectingBlank();
    closeSymbolSelectorPanel();
}

void GamePanel::closeSymbolSelectorPanel()
{
    listenToKeyboard(false);
    // Used without a check because the call comes from the selector's own Close event, so it
    // exists.
    _symbolSelector->hide();
    if (_bagView) _bagView->submitValuesForBlankTiles();
    setEnabled(Layout::BTN_EXCHANGE, (practice() || hasScored()) && fund() > EXCHANGE_MIN_FUND);
    // Read after the blank values are submitted, so Recall follows the board as it stands then.
    setEnabled(Layout::BTN_RECALL, tilesPlaced());
    setEnabled(Layout::BTN_SUBMIT, true);
    setEnabled(Layout::BTN_WORDLIST, true);
}

void GamePanel::dispose()
{
    // Listeners go first, while the bus and the selector they hang on are still there and before
    // anything a handler uses is released.
    listenToBus(false);
    listenToExchangeSelection(false);
    listenToKeyboard(false);
    if (_symbolSelector) _symbolSelector->destroy();
    _symbolSelector.reset();
    // The main juggler is shared and outlasts this screen, so a running slide must be taken out by
    // hand, while _tree can still name the controls.
    for (const auto& [name, control] : _tree) platform::animation::Juggler::main().removeTweens(control.get());
    // The views are the controller's: they leave with the screen, undisposed.
    if (_gamePlay) _gamePlay->board().view()->removeFromParent();
    if (_bagView) _bagView->display()->removeFromParent();
    _tree.clear();
    _texts.clear();
    _bagView.reset();
    // After this the query helpers answer false or 0 instead of reaching a controller that may be
    // gone.
    _gamePlay = nullptr;
    BasePanel::dispose();
}

}  // namespace ui::panel::gamepanel
