/*
 * Builds the result screen once its assets are loaded, from the GameEndData handed to the panel.
 * The layout comes first, since the button, the texts and the portraits are all found through the
 * tree it fills. The flow then splits: practice hides the opponent's side, while a normal game
 * adds the opponent's score and portrait and sends the medal to the winner. Pressing the button
 * reports the close on the bus, and dispose stops the medal's tweens before it lets the controls
 * go.
 */
#include "ui/panel/GameEndPanel.h"

#include "core/IApplicationContext.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "game/gameplay/controller/GameEndType.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "platform/animation/Juggler.h"
#include "platform/display/DisplayTween.h"
#include "platform/display/Image.h"
#include "setting/AnalyticConstants.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/event/GuiEvent.h"

#include <cmath>

namespace ui::panel {

namespace {

using core::ui::components::textfield::VelTextField;
using game::gameplay::controller::GameEndType;
using game::gameplay::event::GameEndData;
using platform::display::DisplayObject;
using platform::events::Event;
using setting::AssetsHelper;
using setting::TextConstants;

const std::string BACK = "back";
const std::string OK = "ok";
const std::string USER_ICON = "user_icon";
const std::string OPPONENT_ICON_CONTAINER = "opponent_icon_container";
const std::string MEDAL = "medal";
const std::string WIN_LOGO = "win_logo";
const std::string LOSE = "lose";
const std::string GAME_OVER = "game_over";

// Accepts null, so a result of element() can be passed straight in and a control absent from the
// layout is skipped.
void show(DisplayObject* object, bool visible)
{
    if (object) object->setVisible(visible);
}

}  // namespace

GameEndPanel::GameEndPanel(core::IApplicationContext* context, bool useFading) : BasePanel(context, useFading)
{
    if (context) _gui = context->getRealization<core::ui::guiSystem::IGuiBuilder>();
}

GameEndPanel::~GameEndPanel() = default;

void GameEndPanel::assetsLoaded()
{
    // The base step runs first; the content is built after it because buildLayout throws when the
    // layout file is not loaded.
    BasePanel::assetsLoaded();
    initializeContent();
}

// The pointer is borrowed from the tree: it must not be kept past _tree.clear() in dispose. An
// unknown name gives null.
DisplayObject* GameEndPanel::element(const std::string& name) const
{
    const auto found = _tree.find(name);
    return found == _tree.end() ? nullptr : found->second.get();
}

void GameEndPanel::initializeContent()
{
    if (_context) _tm = _context->getRealization<core::assets::textureManager::ITextureManager>();
    buildLayout(AssetsHelper::GUI_GAME_END_XML, _tree);
    // Back is held separately because addText measures and fills it; without it the texts are not
    // created and their members stay null.
    if (const auto back = _tree.find(BACK); back != _tree.end()) _back = back->second;
    const double s = scaleFactor();

    if (const auto ok = buttonIn(_tree, OK)) {
        auto* contents = ok->button()->contents();
        const double width = ok->width(), height = ok->height();
        // The width is a share but the height loses a fixed margin: a 200 by 80 button at scale 1
        // gives a box of 180 by 78.
        auto label = std::make_shared<VelTextField>(
            static_cast<int>(width * PLAY_AGAIN_WIDTH), static_cast<int>(height - PLAY_AGAIN_MARGIN * s),
            text(TextConstants::PLAY_AGAIN), AssetsHelper::FONT_BIG_BLUE, PLAY_AGAIN_FONT_SIZE);
        // The pivot is moved before positioning, so that the coordinates below mean the label's
        // centre rather than its corner.
        label->alignPivot();
        label->setPosition(width / 2, height / 2);
        label->setTouchable(false);
        contents->addChild(label);
        ok->addEventListener(Event::TRIGGERED, this, &GameEndPanel::handleCloseButtonClick);
    }

    // Missing data, or data of another type, leaves a null pointer here and the screen shows a
    // default-constructed result. The data is read at this point alone, so it has to be set before
    // the assets are loaded.
    const auto* found = std::any_cast<GameEndData>(&data());
    const GameEndData result = found ? *found : GameEndData{};
    // Equal scores are the player's win on this screen.
    const bool win = result.userScore >= result.opponentScore;
    // The reason decides practice, not the scores, which still feed the win flag used to choose
    // the reason text.
    const bool practice = result.reason == GameEndType::SOLO_MODE;
    _reasonText = addText(text(TextConstants::getGameEndTextKeyByGameEndType(result.reason, win)),
                          AssetsHelper::FONT_BIG_WHITE, REASON_FONT_SIZE, REASON_WIDTH, REASON_HEIGHT, REASON_Y);
    // Practice raises the score a little: on a back 800 high its centre is at 280 instead of 300.
    _userScoreText = addText(text(TextConstants::YOUR_SCORE) + std::to_string(result.userScore),
                             AssetsHelper::FONT_BIG_YELLOW_BOLD, USER_SCORE_FONT_SIZE, USER_SCORE_WIDTH,
                             USER_SCORE_HEIGHT, practice ? PRACTICE_USER_SCORE_Y : USER_SCORE_Y);
    if (practice)
        buildPractice();
    else
        buildOpponentSide(result, win);
    if (_anm) _anm->pageView(setting::AnalyticConstants::GAME_END_PAGE);
}

// A text centred on a point of back, its box a share of back's size.
GameEndPanel::TextFieldPtr GameEndPanel::addText(const std::string& value, const std::string& font, double size,
                                                 double width, double height, double y)
{
    if (!_back) return nullptr;
    // Shares become sizes here. On a back of 600 by 800 the reason text gets a box of 540 by 160
    // centred at (300, 176).
    const double backWidth = _back->width(), backHeight = _back->height();
    auto field = std::make_shared<VelTextField>(static_cast<int>(backWidth * width),
                                                static_cast<int>(backHeight * height), value, font, size);
    field->setAutoScale(true);
    field->alignPivot();
    field->setPosition(backWidth * TEXT_X, backHeight * y);
    field->setTouchable(false);
    // The field is returned even when back cannot hold children; it then exists without being
    // displayed.
    if (auto* back = dynamic_cast<platform::display::DisplayObjectContainer*>(_back.get())) back->addChild(field);
    return field;
}

void GameEndPanel::buildOpponentSide(const GameEndData& result, bool win)
{
    _opponentScoreText = addText(text(TextConstants::getOpponentScoreStringKeyByDifficulty(result.difficulty)) +
                                     std::to_string(result.opponentScore),
                                 AssetsHelper::FONT_BIG_WHITE, OPPONENT_SCORE_FONT_SIZE, OPPONENT_SCORE_WIDTH,
                                 OPPONENT_SCORE_HEIGHT, OPPONENT_SCORE_Y);
    // The layout's "game over" picture belongs to practice, so a normal game hides it.
    show(element(GAME_OVER), false);
    auto* container = dynamic_cast<platform::display::DisplayObjectContainer*>(element(OPPONENT_ICON_CONTAINER));
    const auto portrait =
        _tm ? _tm->getTextureInAtlas(AssetsHelper::getOpponentIconAssetByDifficulty(result.difficulty, true)) : nullptr;
    // With no texture manager or no portrait texture the container stays without an icon, and the
    // rest of the side is still built.
    if (container && portrait) {
        auto icon = std::make_shared<platform::display::Image>(portrait);
        icon->setTouchable(false);
        container->addChild(icon);
        _opponentIcon = icon;
    }
    show(element(WIN_LOGO), win);
    show(element(LOSE), !win);
    // The flight starts last, once the portrait is in its container. The target is the player's
    // icon on a win or a tie, otherwise the opponent's container.
    if (auto* winner = element(win ? USER_ICON : OPPONENT_ICON_CONTAINER)) flyMedalTo(*winner);
}

void GameEndPanel::buildPractice()
{
    show(element(OPPONENT_ICON_CONTAINER), false);
    // Back's own x is added because the portrait is placed beside back, not inside it. With back
    // at 40 and 600 wide, a portrait 120 wide goes to 40 + 240 = 280.
    if (auto* user = element(USER_ICON); user && _back) user->setX(_back->x() + (_back->width() - user->width()) / 2);
    for (const auto* name : {&MEDAL, &WIN_LOGO, &LOSE}) show(element(*name), false);
}

// The tweens' scales are shares of the scale the layout built the medal at, so the medal never
// jumps from its laid-out size.
void GameEndPanel::flyMedalTo(DisplayObject& portrait)
{
    const auto found = _tree.find(MEDAL);
    if (found == _tree.end()) return;
    const std::shared_ptr<DisplayObject> medal = found->second;
    const double s = scaleFactor();
    const double builtX = medal->scaleX(), builtY = medal->scaleY();
    // The start centres the medal's box on the portrait's lower right corner, using the laid-out
    // size, so it is computed before the scale changes below. A portrait at x = 100, 120 wide, and
    // a medal 60 wide give x0 = 190.
    const double x0 = std::trunc(portrait.x() + portrait.width() - medal->width() / 2);
    const double y0 = std::trunc(portrait.y() + portrait.height() - medal->height() / 2);
    // At scale 1 an x0 of 190 gives a resting x1 of 184, and the first tween overshoots to 178
    // before the second returns to 184.
    const double x1 = x0 - MEDAL_REST_OFFSET * s, y1 = y0 - MEDAL_REST_OFFSET * s;
    medal->setPosition(x0, y0);
    medal->setAlpha(0);
    medal->setScaleX(builtX * MEDAL_START_SCALE);
    medal->setScaleY(builtY * MEDAL_START_SCALE);

    // The inner lambdas copy this weak pointer, so they do not keep the medal alive and do nothing
    // to it once it is gone.
    const std::weak_ptr<DisplayObject> weak = medal;
    const auto scaleTo = [&weak](platform::display::DisplayTween& tween, double builtScaleX, double builtScaleY) {
        tween.animate(
            [weak] {
                const auto m = weak.lock();
                return m ? m->scaleX() : 0.0;
            },
            [weak](double v) {
                if (const auto m = weak.lock()) m->setScaleX(v);
            },
            builtScaleX);
        tween.animate(
            [weak] {
                const auto m = weak.lock();
                return m ? m->scaleY() : 0.0;
            },
            [weak](double v) {
                if (const auto m = weak.lock()) m->setScaleY(v);
            },
            builtScaleY);
    };
    // The first tween runs from 0 to 0.3 s, fading the medal in while it grows from 0.3 to 2 times
    // its built scale.
    auto fly = std::make_shared<platform::display::DisplayTween>(medal, MEDAL_FLY_SECONDS);
    fly->fadeTo(1).moveTo(x1 - MEDAL_FLY_OFFSET, y1 - MEDAL_FLY_OFFSET);
    scaleTo(*fly, builtX * MEDAL_FLY_SCALE, builtY * MEDAL_FLY_SCALE);
    // The second tween starts at 0.4 s and ends at 0.7 s, shrinking the medal to 0.7 of its built
    // scale. The delay must stay at least as long as the first flight, or both would write the
    // same position and scale at once.
    auto settle = std::make_shared<platform::display::DisplayTween>(medal, MEDAL_SETTLE_SECONDS,
                                                                    platform::animation::Transitions::easeOutBack);
    settle->moveTo(x1, y1);
    scaleTo(*settle, builtX * MEDAL_REST_SCALE, builtY * MEDAL_REST_SCALE);
    settle->setDelay(MEDAL_SETTLE_DELAY);
    platform::animation::Juggler::main().add(fly);
    platform::animation::Juggler::main().add(settle);
}

void GameEndPanel::handleCloseButtonClick(Event&)
{
    playButtonClickSound();
    // The listener goes before the event is sent, so a second press cannot report the close again.
    // Dispatching last also means that this handler touches no member after subscribers have
    // reacted.
    if (const auto ok = buttonIn(_tree, OK))
        ok->removeEventListener(Event::TRIGGERED, this, &GameEndPanel::handleCloseButtonClick);
    if (_bus)
        _bus->dispatchBusEventWith(guimanager::event::GuiEvent::GUI_GAME_END_CLOSED, guimanager::event::GuiEmptyData{},
                                   setting::EventBusConstants::TOPIC_GUI);
}

void GameEndPanel::dispose()
{
    // Both this and the button lookup below need the tree, so they come before it is cleared.
    if (const auto medal = _tree.find(MEDAL); medal != _tree.end())
        platform::animation::Juggler::main().removeTweens(medal->second.get());
    // Covers a panel closed without its button having been pressed.
    if (const auto ok = buttonIn(_tree, OK))
        ok->removeEventListener(Event::TRIGGERED, this, &GameEndPanel::handleCloseButtonClick);
    if (auto* back = dynamic_cast<platform::display::DisplayObjectContainer*>(_back.get()))
        back->removeChildren(0, -1, true);
    _tree.clear();
    _back.reset();
    _reasonText.reset();
    _userScoreText.reset();
    _opponentScoreText.reset();
    _opponentIcon.reset();
    _tm.reset();
    _gui.reset();
    BasePanel::dispose();
}

}  // namespace ui::panel
