/*
 * Builds one of two layouts into the same screen, the resume prompt or the difficulty choice, and
 * turns the tapped button into a bus event. assetsLoaded picks the layout; each builder fills
 * _tree, hangs its text on the "back" control and records in _buttons the buttons it found. Yes
 * and the difficulty buttons unhook those buttons before they dispatch, while No runs clear and
 * then builds the second layout. _tree, _buttons and _background therefore have to describe the
 * layout now in use, which is why clear empties them together.
 */
#include "ui/panel/IntroPanel.h"

#include "core/IApplicationContext.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/storage/IStorageManager.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "platform/display/Image.h"
#include "setting/AnalyticConstants.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "setting/StorageItemKey.h"
#include "setting/TextConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/IntroPanelData.h"

namespace ui::panel {

namespace {

using core::ui::components::textfield::VelTextField;
using platform::events::Event;
using setting::AssetsHelper;

// Control names in the layouts, used as keys into _tree; a name the layout lacks is skipped, not
// treated as an error.
const std::string BACK = "back";
const std::string YES = "yes";
const std::string NO = "no";
const std::string OK = "ok";
// Fixed texts of the resume prompt, not looked up.
const std::string YES_LABEL = "Yes";
const std::string NO_LABEL = "No";

// One button of the difficulty layout. The members are references, so whatever they are bound to
// must outlive the table.
struct Choice {
    const std::string& button;
    int difficulty;
    const std::string& label;
};

// The string literals become temporaries bound to the button references, and brace initialization
// of an aggregate keeps them alive as long as the array. Giving Choice a constructor would lose
// that and leave the references dangling. Difficulty 0 is practice: it gets no opponent icon and
// is also what handleDifficulty falls back to.
const Choice CHOICES[] = {{"easy", 1, setting::TextConstants::EASY},
                          {"medium", 2, setting::TextConstants::MEDIUM},
                          {"hard", 3, setting::TextConstants::HARD},
                          {"playsolo", 0, setting::TextConstants::PLAY_SOLO}};

}  // namespace

// With no context the services stay null, and the code below tests _stm and _tm before using them.
IntroPanel::IntroPanel(core::IApplicationContext* context) : BasePanel(context)
{
    if (!context) return;
    _tm = context->getRealization<core::assets::textureManager::ITextureManager>();
    _stm = context->getRealization<core::storage::IStorageManager>();
    _gui = context->getRealization<core::ui::guiSystem::IGuiBuilder>();
}

IntroPanel::~IntroPanel() = default;

void IntroPanel::assetsLoaded()
{
    BasePanel::assetsLoaded();
    // A null value under PROGRESS means no saved game; a missing storage service counts the same.
    const bool stored = _stm && !_stm->loadData(setting::StorageItemKey::PROGRESS).is_null();
    // The pointer form of any_cast gives null when the panel's data holds another type, so a wrong
    // or absent record leads to the difficulty choice instead of an exception.
    const auto* record = std::any_cast<guimanager::event::IntroPanelData>(&data());
    _restore = stored && record && record->showRestore;
    if (_anm)
        _anm->pageView(_restore ? setting::AnalyticConstants::INTRO_CONTINUE_PREV_SESSION_PAGE
                                : setting::AnalyticConstants::INTRO_SELECT_DIFFICULTY_PAGE);
    if (_restore)
        buildRestorePrompt();
    else
        buildDifficultyChoice();
}

// Reuses the general dialog layout, so the question, the two labels and the hiding of "ok" are all
// done here in code.
void IntroPanel::buildRestorePrompt()
{
    buildLayout(AssetsHelper::GUI_DEFAULT_DIALOG_XML, _tree);
    if (const auto back = _tree.find(BACK); back != _tree.end()) _background = back->second;
    if (_background) {
        // The box is sized and placed by shares of the back control. With a back of 400 by 300 the
        // question box is 320 by 180 and its centre stands at (200, 120), so it spans 30 to 210 in
        // height.
        const double width = _background->width(), height = _background->height();
        auto question = std::make_shared<VelTextField>(
            static_cast<int>(width * QUESTION_WIDTH), static_cast<int>(height * QUESTION_HEIGHT),
            text(setting::TextConstants::DO_YOU_WANT_PLAY_RESTORED), AssetsHelper::FONT_BIG_WHITE, TEXT_FONT_SIZE);
        question->alignPivot();
        question->setPosition(width / 2, height * QUESTION_Y);
        question->setTouchable(false);
        _background->addChild(question);
    }
    // The prompt takes only Yes or No, so the dialog's third button is hidden; it gets no listener
    // either.
    if (const auto ok = buttonIn(_tree, OK)) ok->setVisible(false);
    // Both tuples have the same type, which the braced list needs. They hold pointers to the
    // strings and to the member functions, so one loop body labels and wires both buttons.
    for (const auto& [name, label, handler] : {std::tuple{&YES, &YES_LABEL, &IntroPanel::handleRestoreYes},
                                               {&NO, &NO_LABEL, &IntroPanel::handleRestoreNo}}) {
        const auto button = buttonIn(_tree, *name);
        if (!button) continue;
        addButtonLabel(*button, *label, AssetsHelper::FONT_BIG_BLUE, TEXT_FONT_SIZE);
        button->addEventListener(Event::TRIGGERED, this, handler);
        _buttons.push_back(button);
    }
}

// Runs either straight from assetsLoaded or after the prompt was declined. In the second case
// clear has already emptied _tree and _buttons, so the entries made here belong to this layout
// alone.
void IntroPanel::buildDifficultyChoice()
{
    buildLayout(AssetsHelper::GUI_INTROPANEL_XML, _tree);
    const double s = scaleFactor();
    if (const auto back = _tree.find(BACK); back != _tree.end()) _background = back->second;
    if (_background) {
        const double width = _background->width();
        _description = std::make_shared<VelTextField>(
            static_cast<int>(width - DESCRIPTION_MARGIN * s), static_cast<int>(DESCRIPTION_HEIGHT * s),
            text(setting::TextConstants::INTRO_DESCRIPTION), AssetsHelper::FONT_BIG_WHITE, DESCRIPTION_FONT_SIZE);
        // The pivot is the middle of the top edge, so the position below centres the text across
        // the back control and lets it grow downwards from the given height.
        _description->alignPivot("center", "top");
        _description->setPosition(width / 2, setting::PlatformSpecificUIConstants::UI_INTRO_DESC_Y * s);
        _description->setTouchable(false);
        _background->addChild(_description);
    }
    for (const Choice& choice : CHOICES) {
        const auto button = buttonIn(_tree, choice.button);
        if (!button) continue;
        const bool practice = choice.difficulty == 0;
        if (!practice) {
            // A missing texture manager or texture only drops the picture; the button still gets
            // its label and its listener.
            const auto icon =
                _tm ? _tm->getTextureInAtlas(AssetsHelper::getOpponentIconAssetByDifficulty(choice.difficulty, true))
                    : nullptr;
            if (icon) {
                auto image = std::make_shared<platform::display::Image>(icon);
                image->setPosition(ICON_X * s, ICON_Y * s);
                image->setTouchable(false);
                button->button()->contents()->addChild(image);
            }
        }
        // The label's top and height are shares of the button. An opponent button uses 0.8 and
        // 0.2, leaving the upper part to the icon, while practice has no icon and uses 0 and 1,
        // the whole face.
        addButtonLabel(*button, text(choice.label), AssetsHelper::FONT_BIG_BLUE, CHOICE_FONT_SIZE,
                       practice ? 0 : CHOICE_LABEL_TOP, practice ? 1 : CHOICE_LABEL_HEIGHT);
        button->addEventListener(Event::TRIGGERED, this, &IntroPanel::handleDifficulty);
        _buttons.push_back(button);
    }
}

void IntroPanel::handleRestoreYes(Event&)
{
    playButtonClickSound();
    stopListeningToButtons();
    // The answer carries true for resuming; the difficulty beside it is 0 because a resumed game
    // makes no choice here.
    if (_bus)
        _bus->dispatchBusEventWith(guimanager::event::GuiEvent::GUI_INTRO_PANEL_CLOSED,
                                   guimanager::event::IntroPanelClosedData{true, 0},
                                   setting::EventBusConstants::TOPIC_GUI);
}

// Sends nothing on the bus: the screen goes on with the second layout, and the answer comes from
// handleDifficulty. clear has to run before the build, since it would otherwise wipe the new
// controls.
void IntroPanel::handleRestoreNo(Event&)
{
    playButtonClickSound();
    clear();
    _restore = false;
    buildDifficultyChoice();
}

void IntroPanel::handleDifficulty(Event& event)
{
    playButtonClickSound();
    int difficulty = 0;
    // All four buttons share this handler, so the choice is found by comparing each named button
    // with the one that fired. Tapping "medium", for example, matches the second row and gives 2.
    for (const Choice& choice : CHOICES)
        if (const auto button = buttonIn(_tree, choice.button); button && button.get() == event.currentTarget())
            difficulty = choice.difficulty;
    stopListeningToButtons();
    if (_bus)
        _bus->dispatchBusEventWith(guimanager::event::GuiEvent::GUI_INTRO_PANEL_CLOSED,
                                   guimanager::event::IntroPanelClosedData{false, difficulty},
                                   setting::EventBusConstants::TOPIC_GUI);
}

// A button carries just one of these handlers, depending on the layout. Taking off all three
// spares the callers from knowing which layout is up, and keeps a second tap from sending a second
// answer.
void IntroPanel::stopListeningToButtons()
{
    for (const auto& button : _buttons) {
        button->removeEventListener(Event::TRIGGERED, this, &IntroPanel::handleRestoreYes);
        button->removeEventListener(Event::TRIGGERED, this, &IntroPanel::handleRestoreNo);
        button->removeEventListener(Event::TRIGGERED, this, &IntroPanel::handleDifficulty);
    }
}

// The emptied controls of the prompt stay in the screen, invisible and inert.
void IntroPanel::clear()
{
    // Listeners go first, while _buttons still holds the buttons they sit on.
    stopListeningToButtons();
    for (const auto& button : _buttons) button->removeChildren(0, -1, true);
    if (_background) _background->removeChildren(0, -1, true);
    _buttons.clear();
    _tree.clear();
    _background.reset();
    _description.reset();
}

// clear comes before the base's dispose so that no button still points at this panel's handlers
// when the base is taken down.
void IntroPanel::dispose()
{
    clear();
    _tm.reset();
    _stm.reset();
    _gui.reset();
    BasePanel::dispose();
}

}  // namespace ui::panel
