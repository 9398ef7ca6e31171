/*
 * Moves the game between its screens in answer to bus events. A GUI or gameplay event reaches its
 * handler, which looks up the event's row in the route table and passes it to follow(); that
 * checks the current state, runs the row's action and asks the state machine for the target. The
 * machine's notice of the change comes back through handleStateChange(), which sets the state that
 * updateLogic() and render() drive. A change needs both a row in the table and a transition in the
 * machine's configuration.
 */
#include "ui/guimanager/GUIManager.h"

#include "core/IApplicationContext.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/IFSMFactory.h"
#include "core/fsm/events/FSMEvent.h"
#include "core/panels/IPanel.h"
#include "core/panels/panelManager/IPanelManager.h"
#include "game/gameplay/controller/IGameplayController.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "platform/base/Trace.h"
#include "platform/display/DisplayObject.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/GUIManagerFSMConfiguration.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowAreYouSureQuitGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowDialogGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameEndGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowHelpGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowSettingsGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowWordListGUIManagerState.h"
#include "ui/panel/gamepanel/IGamePanel.h"

#include <stdexcept>

namespace ui::guimanager {

using event::GuiEvent;
using event::IntroPanelClosedData;
using event::PanelNames;
using game::gameplay::event::GameplayEvent;
using platform::events::Event;
using namespace fsm::state;

// One event of the table: the state it is taken in (none: any state with a way to the
// target), the state it asks for, and what runs before the change.
struct GUIManager::Route {
    // The names are referred to, not copied, so what a row is built from must live as long as the
    // static table in routes().
    const std::string& type;
    // Also decides the bus topic: a row with a state here is awaited on the GUI topic, one with
    // null on the gameplay topic.
    const std::string* from;
    const std::string& to;
    // Null when the change of state is all the event asks for.
    void (GUIManager::*action)(Event&);
};

namespace {

// References to the states' own names, so &PLAY in the table is the address of
// GameplayGUIManagerState::NAME itself.
const std::string& START = ShowGameStartGUIManagerState::NAME;
const std::string& PLAY = GameplayGUIManagerState::NAME;
const std::string& SETTINGS = ShowSettingsGUIManagerState::NAME;

}  // namespace

GUIManager::GUIManager(std::shared_ptr<core::IApplicationContext> context,
                       game::gameplay::controller::IGameplayController& gameplay)
    : _ctx(std::move(context)), _gameplay(gameplay)
{
    if (!_ctx) throw std::logic_error("The screen flow needs the application context");
    _pm = _ctx->getRealization<core::panels::panelManager::IPanelManager>();
    _eventBus = _ctx->getRealization<core::eventbus::IVelEventBus>();
    auto factory = _ctx->getRealization<core::fsm::IFSMFactory>();
    // Thrown before listen(true), so a missing service leaves no listener registered for an object
    // that was never finished.
    if (!_pm || !_eventBus || !factory)
        throw std::logic_error("The screen flow needs the panel manager, the event bus and the machine factory");
    // Comes before the machine is made, so that a state change announced during createFSM() is
    // already heard.
    listen(true);
    // Kept as a member because hasTransition() reads its transitions for each event that is
    // followed.
    _configuration = std::make_unique<fsm::GUIManagerFSMConfiguration>(_ctx.get(), this);
    _fsm = factory->createFSM(FSM_NAME, *_configuration, setting::EventBusConstants::TOPIC_GUIMANAGER_FSM);
    // Read directly, so the first state is known even if no change was announced for it.
    _currentState = _fsm->getCurrentState();
}

GUIManager::~GUIManager()
{
    listen(false);
}

void GUIManager::updateLogic(double dT)
{
    // A state that is not a game object has nothing to update and is passed over; a null state
    // gives a null cast and is passed over too.
    if (auto* state = dynamic_cast<core::game::gameobject::IGameObject*>(_currentState.get())) state->updateLogic(dT);
}

void GUIManager::render(double phase)
{
    if (auto* state = dynamic_cast<core::game::gameobject::IGameObject*>(_currentState.get())) state->render(phase);
}

void GUIManager::destroy()
{
    platform::base::traceLine("--- destroy GUIManager---");
    // The state last reached stays in _currentState, but later changes and events no longer
    // arrive.
    listen(false);
}

std::span<const GUIManager::Route> GUIManager::routes()
{
    // Built once, on the first call. A new row also needs a matching transition in
    // GUIManagerFSMConfiguration, or follow() only traces a warning. The handlers stop at the
    // first row with the event's type, so a second row for the same type on the same topic would
    // never be reached.
    static const Route table[] = {
        {GuiEvent::GUI_INTRO_PANEL_CLOSED, &START, PLAY, &GUIManager::startGame},
        {GuiEvent::GUI_OPTIONS_SHOW, &PLAY, SETTINGS, nullptr},
        {GuiEvent::GUI_OPTIONS_CLOSED, &SETTINGS, PLAY, nullptr},
        {GuiEvent::GUI_HELPPANEL_SHOW, &SETTINGS, ShowHelpGUIManagerState::NAME, nullptr},
        {GuiEvent::GUI_HELPPANEL_CLOSED, &ShowHelpGUIManagerState::NAME, PLAY, &GUIManager::showGameScreen},
        {GuiEvent::GUI_DIALOG_CLOSED, &ShowDialogGUIManagerState::NAME, PLAY, nullptr},
        {GuiEvent::GUI_GAME_END_CLOSED, &ShowGameEndGUIManagerState::NAME, START, &GUIManager::resetGame},
        {GuiEvent::GUI_WORD_LIST_SHOW, &PLAY, ShowWordListGUIManagerState::NAME, nullptr},
        {GuiEvent::GUI_OPTIONS_SHOW_ARE_SURE_QUIT, &SETTINGS, ShowAreYouSureQuitGUIManagerState::NAME, nullptr},
        {GuiEvent::GUI_ARE_YOU_SURE_DENY_QIUT, &ShowAreYouSureQuitGUIManagerState::NAME, PLAY, nullptr},
        {GuiEvent::GUI_WORD_LIST_CLOSED, &ShowWordListGUIManagerState::NAME, PLAY, nullptr},
        {GuiEvent::GUI_ARE_YOU_SURE_CONFIRM_QIUT, &ShowAreYouSureQuitGUIManagerState::NAME, START,
         &GUIManager::resetGame},
        {GameplayEvent::GAME_END, nullptr, ShowGameEndGUIManagerState::NAME, &GUIManager::keepForGameEnd},
        {GameplayEvent::SHOW_MESSAGE, nullptr, ShowDialogGUIManagerState::NAME, &GUIManager::keepForDialog},
    };
    return table;
}

void GUIManager::listen(bool on)
{
    // Makes repeated calls harmless: after destroy() the destructor calls listen(false) again and
    // returns here.
    if (on == _listening) return;
    _listening = on;
    const auto& fsmTopic = setting::EventBusConstants::TOPIC_GUIMANAGER_FSM;
    // The key must name the same object and method as the registration, or the listener is not
    // found again.
    const auto stateChange = platform::events::ListenerKey::of(this, &GUIManager::handleStateChange);
    if (on)
        _eventBus->addEventListener(core::fsm::events::FSMEvent::AFTER_STATE_CHANGE, this,
                                    &GUIManager::handleStateChange, fsmTopic);
    else
        _eventBus->removeListenerWithKey(core::fsm::events::FSMEvent::AFTER_STATE_CHANGE, stateChange, fsmTopic);
    for (const Route& route : routes()) {
        const bool gui = route.from != nullptr;
        const auto handler = gui ? &GUIManager::handleGuiEvent : &GUIManager::handleGameplayEvent;
        const auto& topic = gui ? setting::EventBusConstants::TOPIC_GUI : setting::EventBusConstants::TOPIC_GAMEPLAY;
        if (on)
            _eventBus->addBusEventListener(route.type, this, handler, topic);
        else
            _eventBus->removeBusEventListener(route.type, this, handler, topic);
    }
}

void GUIManager::handleStateChange(Event& event)
{
    // The name is compared so that a change in another machine does not replace this one's state.
    if (const auto* change = dynamic_cast<core::fsm::events::FSMEvent*>(&event);
        change && change->fsmName() == FSM_NAME)
        _currentState = change->toState();
}

void GUIManager::handleGuiEvent(Event& event)
{
    for (const Route& route : routes())
        if (route.from && route.type == event.type()) return follow(route, event);
}

void GUIManager::handleGameplayEvent(Event& event)
{
    for (const Route& route : routes())
        if (!route.from && route.type == event.type()) return follow(route, event);
}

void GUIManager::follow(const Route& route, Event& event)
{
    const std::string& current = _fsm->getCurrentState()->name();
    // Both tests run before the action, so an ignored event changes nothing. GUI_OPTIONS_SHOW in
    // the gameplay state leads to the settings; arriving again in the settings state, it fails the
    // first test. GAME_END has no from state and rests on the transition alone.
    if ((route.from && *route.from != current) || !hasTransition(current, route.to)) {
        platform::base::traceLine("Warning :: the screen flow ignores " + event.type() + " in state " + current);
        return;
    }
    // The action comes first because it prepares what the target state will find, such as the data
    // of a dialog.
    if (route.action) (this->*route.action)(event);
    _fsm->goToState(route.to);
}

// Looks for one direct transition; a way through a third state does not count.
bool GUIManager::hasTransition(const std::string& from, const std::string& to) const
{
    for (const auto& transition : _configuration->getTransitions())
        if (transition->from()->name() == from && transition->to()->name() == to) return true;
    return false;
}

// Takes the first open game panel; null when none is open or it is not an IGamePanel, so callers
// must test the result.
std::shared_ptr<ui::panel::gamepanel::IGamePanel> GUIManager::gameScreen() const
{
    const auto open = _pm->getPanel(PanelNames::PANEL_GAME);
    return open.empty() ? nullptr : std::dynamic_pointer_cast<ui::panel::gamepanel::IGamePanel>(open.front());
}

void GUIManager::startGame(Event& event)
{
    const auto* answer = event.data<IntroPanelClosedData>();
    // Without data, or with restore set, the game is initialized as it stands. Otherwise a game
    // that began from restored data is reset first, and the chosen difficulty is set after that
    // reset and before initialize().
    if (answer && !answer->restore) {
        if (_gameplay.initedWithRestoreData()) {
            if (auto game = gameScreen()) game->reset();
            _gameplay.reset();
        }
        _gameplay.setDifficulty(answer->difficulty);
    }
    _gameplay.initialize();
}

// Runs when help closes. Help is opened from the settings, but its closing leads to the gameplay
// state, so the game panel is made visible on the way.
void GUIManager::showGameScreen(Event&)
{
    const auto open = _pm->getPanel(PanelNames::PANEL_GAME);
    if (auto* screen = open.empty() ? nullptr : dynamic_cast<platform::display::DisplayObject*>(open.front().get()))
        screen->setVisible(true);
}

void GUIManager::resetGame(Event&)
{
    // The panel may be absent; the gameplay is reset either way.
    if (auto game = gameScreen()) game->reset();
    _gameplay.reset();
}

void GUIManager::keepForDialog(Event& event)
{
    // goToState() is given only a name, so the event's data is left on the target state before the
    // change.
    _fsm->getStateByName(ShowDialogGUIManagerState::NAME)->setData(event.data());
}

void GUIManager::keepForGameEnd(Event& event)
{
    // Same path as for the dialog: stored on the state first, then follow() enters it.
    _fsm->getStateByName(ShowGameEndGUIManagerState::NAME)->setData(event.data());
}

}  // namespace ui::guimanager
