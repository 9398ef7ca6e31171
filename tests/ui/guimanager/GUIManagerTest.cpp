/*
 * Runs the game's screen flow without a display and checks which state and which open screens each
 * event leads to. A test brings a new world to a state by the events a player would cause, sends
 * one more through the bus, lets time pass and looks at the result. One table lists the accepted
 * pairs of event and state; one test walks through it, and another uses it to find all other
 * pairs, which must be ignored with a warning. The remaining tests look at the screens themselves.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/event/DialogPanelType.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/IntroPanelData.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowAreYouSureQuitGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowDialogGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameEndGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowHelpGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowSettingsGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowWordListGUIManagerState.h"
#include "ui/panel/gamepanel/GamePanel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using game::gameplay::event::GameplayEvent;
using support::screens::HeadlessScreens;
using ui::guimanager::event::GuiEvent;
using ui::guimanager::event::PanelNames;
using namespace ui::guimanager::fsm::state;

const auto& WORDS = HeadlessScreens::SMALL_WORDS;

// One event to send. The type is held by reference and the topic by pointer, so both must name
// strings that outlive the step, as the event constants do.
struct Step {
    const std::string& type;
    std::any data;
    // Most steps belong to the GUI topic; the gameplay events name theirs explicitly.
    const std::string* topic = &setting::EventBusConstants::TOPIC_GUI;
};

// Built anew on each call, because it is used both on the way to the dialog state and as one of
// the events to try.
Step message()
{
    return {GameplayEvent::SHOW_MESSAGE,
            game::gameplay::event::ShowMessageData{game::gameplay::event::DialogPanelType::OK_BUTTON, "Hi"},
            &setting::EventBusConstants::TOPIC_GAMEPLAY};
}

Step gameEnd()
{
    return {GameplayEvent::GAME_END, game::gameplay::event::GameEndData{3, 1, 10, 5},
            &setting::EventBusConstants::TOPIC_GAMEPLAY};
}

// Closing the intro is the first step to every state except the start, so it opens nearly all the
// ways below.
Step introClosed()
{
    return {GuiEvent::GUI_INTRO_PANEL_CLOSED, ui::guimanager::event::IntroPanelClosedData{false, 1}};
}

// Every event the flow hears, each with a record of its kind.
std::vector<Step> allEvents()
{
    // The data has to fit the event, since a handler that accepts it may read the record. Events
    // sent with empty braces carry no data.
    return {introClosed(),
            {GuiEvent::GUI_OPTIONS_SHOW, {}},
            {GuiEvent::GUI_OPTIONS_CLOSED, {}},
            {GuiEvent::GUI_HELPPANEL_SHOW, {}},
            {GuiEvent::GUI_HELPPANEL_CLOSED, {}},
            {GuiEvent::GUI_DIALOG_CLOSED, ui::guimanager::event::DialogClosedData{false}},
            {GuiEvent::GUI_GAME_END_CLOSED, ui::guimanager::event::GuiEmptyData{}},
            {GuiEvent::GUI_WORD_LIST_SHOW, ui::guimanager::event::GuiEmptyData{}},
            {GuiEvent::GUI_OPTIONS_SHOW_ARE_SURE_QUIT, {}},
            {GuiEvent::GUI_ARE_YOU_SURE_DENY_QIUT, {}},
            {GuiEvent::GUI_WORD_LIST_CLOSED, {}},
            {GuiEvent::GUI_ARE_YOU_SURE_CONFIRM_QIUT, {}},
            gameEnd(),
            message()};
}

class GUIManagerTest : public ::testing::Test {
protected:
    GUIManagerTest() { fresh(); }

    // One world at a time: the fonts and the clock are the process's.
    void fresh()
    {
        // The old world has to go first. Assigning the new one directly would build it while the
        // old one still exists.
        screens.reset();
        screens = std::make_unique<HeadlessScreens>(1, WORDS, WORDS);
        screens->start();
    }

    // Sends through the bus rather than calling the flow directly, so the subscription and its
    // topic are tested as well.
    void send(const Step& step)
    {
        screens->world.bus->dispatchBusEventWith(step.type, step.data, *step.topic);
        // Gives whatever the event set off time to run before the caller looks at the state or the
        // screens.
        screens->advance(250);
    }
    // From the start to the state, by the way a player gets there.
    void reach(const std::string& state)
    {
        // Each way assumes the start state that fresh() leaves. Help and the quit question are
        // reached only through the options, so they take three events; the start itself takes
        // none.
        const std::map<std::string, std::vector<Step>> ways = {
            {ShowGameStartGUIManagerState::NAME, {}},
            {GameplayGUIManagerState::NAME, {introClosed()}},
            {ShowSettingsGUIManagerState::NAME, {introClosed(), {GuiEvent::GUI_OPTIONS_SHOW, {}}}},
            {ShowHelpGUIManagerState::NAME,
             {introClosed(), {GuiEvent::GUI_OPTIONS_SHOW, {}}, {GuiEvent::GUI_HELPPANEL_SHOW, {}}}},
            {ShowAreYouSureQuitGUIManagerState::NAME,
             {introClosed(), {GuiEvent::GUI_OPTIONS_SHOW, {}}, {GuiEvent::GUI_OPTIONS_SHOW_ARE_SURE_QUIT, {}}}},
            {ShowWordListGUIManagerState::NAME,
             {introClosed(), {GuiEvent::GUI_WORD_LIST_SHOW, ui::guimanager::event::GuiEmptyData{}}}},
            {ShowDialogGUIManagerState::NAME, {introClosed(), message()}},
            {ShowGameEndGUIManagerState::NAME, {introClosed(), gameEnd()}},
        };
        // A state without a way makes at() throw, so a state added to the list below needs an
        // entry here too.
        for (const Step& step : ways.at(state)) send(step);
        // A fatal assertion inside a helper ends only the helper; the calling test goes on after
        // recording the failure.
        ASSERT_EQ(screens->state(), state);
    }
    // Adds up the open screens of all eight panel names. A panel opened twice counts twice, so
    // doubled screens show up too.
    size_t openScreens() const
    {
        size_t count = 0;
        for (const auto* name : {&PanelNames::PANEL_GAME, &PanelNames::PANEL_INTRO, &PanelNames::PANEL_HELP,
                                 &PanelNames::PANEL_DIALOG, &PanelNames::PANEL_GAME_END, &PanelNames::PANEL_WORD_LIST,
                                 &PanelNames::PANEL_OPTIONS, &PanelNames::PANEL_ARE_YOU_SURE_QUIT})
            count += screens->open(*name).size();
        return count;
    }

    std::unique_ptr<HeadlessScreens> screens;
};

// Must stay in step with the ways in reach(). The test for ignored events tries every event in
// each of these, so a state left out would go unchecked.
const std::vector<std::string> ALL_STATES = {ShowGameStartGUIManagerState::NAME,      GameplayGUIManagerState::NAME,
                                             ShowSettingsGUIManagerState::NAME,       ShowHelpGUIManagerState::NAME,
                                             ShowAreYouSureQuitGUIManagerState::NAME, ShowWordListGUIManagerState::NAME,
                                             ShowDialogGUIManagerState::NAME,         ShowGameEndGUIManagerState::NAME};

// Where each event leads from the one state that takes it (a message also from the start).
const std::vector<std::tuple<std::string, std::string, std::string>> TABLE = {
    {GuiEvent::GUI_INTRO_PANEL_CLOSED, ShowGameStartGUIManagerState::NAME, GameplayGUIManagerState::NAME},
    {GuiEvent::GUI_OPTIONS_SHOW, GameplayGUIManagerState::NAME, ShowSettingsGUIManagerState::NAME},
    {GuiEvent::GUI_OPTIONS_CLOSED, ShowSettingsGUIManagerState::NAME, GameplayGUIManagerState::NAME},
    {GuiEvent::GUI_HELPPANEL_SHOW, ShowSettingsGUIManagerState::NAME, ShowHelpGUIManagerState::NAME},
    {GuiEvent::GUI_HELPPANEL_CLOSED, ShowHelpGUIManagerState::NAME, GameplayGUIManagerState::NAME},
    {GuiEvent::GUI_DIALOG_CLOSED, ShowDialogGUIManagerState::NAME, GameplayGUIManagerState::NAME},
    {GuiEvent::GUI_GAME_END_CLOSED, ShowGameEndGUIManagerState::NAME, ShowGameStartGUIManagerState::NAME},
    {GuiEvent::GUI_WORD_LIST_SHOW, GameplayGUIManagerState::NAME, ShowWordListGUIManagerState::NAME},
    {GuiEvent::GUI_OPTIONS_SHOW_ARE_SURE_QUIT, ShowSettingsGUIManagerState::NAME,
     ShowAreYouSureQuitGUIManagerState::NAME},
    {GuiEvent::GUI_ARE_YOU_SURE_DENY_QIUT, ShowAreYouSureQuitGUIManagerState::NAME, GameplayGUIManagerState::NAME},
    {GuiEvent::GUI_WORD_LIST_CLOSED, ShowWordListGUIManagerState::NAME, GameplayGUIManagerState::NAME},
    {GuiEvent::GUI_ARE_YOU_SURE_CONFIRM_QIUT, ShowAreYouSureQuitGUIManagerState::NAME,
     ShowGameStartGUIManagerState::NAME},
    {GameplayEvent::GAME_END, GameplayGUIManagerState::NAME, ShowGameEndGUIManagerState::NAME},
    {GameplayEvent::SHOW_MESSAGE, GameplayGUIManagerState::NAME, ShowDialogGUIManagerState::NAME},
    {GameplayEvent::SHOW_MESSAGE, ShowGameStartGUIManagerState::NAME, ShowDialogGUIManagerState::NAME},
};

}  // namespace

TEST_F(GUIManagerTest, EachEventMovesTheMachineFromTheStateThatTakesIt)
{
    for (const auto& [type, from, to] : TABLE) {
        // Adds the event and the state to any failure in this pass, including one inside reach().
        SCOPED_TRACE(type + " in " + from);
        // Every row needs its own world, because the row before has already moved the machine on.
        fresh();
        reach(from);
        // The table holds only the names of the events, so the matching step supplies the data and
        // the topic. Each type occurs once among the steps, so exactly one is sent.
        for (const Step& step : allEvents())
            if (step.type == type) send(step);
        EXPECT_EQ(screens->state(), to);
    }
}

// A late close, a doubled press or a message in the options: nothing runs, nothing opens or
// closes, and nothing is thrown out of the bus.
TEST_F(GUIManagerTest, AnEventInAnyOtherStateIsIgnoredWithAWarning)
{
    // Eight states and 14 events make 112 pairs. The table accepts 15 of them, so 97 are sent here
    // and must change nothing.
    for (const std::string& state : ALL_STATES) {
        SCOPED_TRACE(state);
        // One world serves all the events of a state, which works only because none of them may
        // move the machine.
        fresh();
        reach(state);
        const size_t screensBefore = openScreens();
        // Compared at the end because an ignored event must not change the game's settings either,
        // even if the state stays the same.
        const int difficulty = screens->controller().difficulty();
        for (const Step& step : allEvents()) {
            bool taken = false;
            // Looks for the pair and not just the event. In the gameplay state four events are
            // accepted, so ten remain to be ignored.
            for (const auto& [type, from, to] : TABLE) taken |= type == step.type && from == state;
            if (taken) continue;
            // Warnings pile up over the loop and may already exist from the way here, so the check
            // is for exactly one more than before.
            const int warnings = screens->world.env.countTraces("Warning :: ");
            EXPECT_NO_THROW(send(step)) << step.type;
            EXPECT_EQ(screens->state(), state) << step.type;
            EXPECT_EQ(screens->world.env.countTraces("Warning :: "), warnings + 1) << step.type;
        }
        EXPECT_EQ(openScreens(), screensBefore);
        EXPECT_EQ(screens->controller().difficulty(), difficulty);
    }
}

TEST_F(GUIManagerTest, StatesWriteTheirEnterAndExitAndTheGameScreenOpensOnce)
{
    // The way leads from the start through play to the game end. Closing that panel returns to the
    // start, which is therefore entered a second time.
    reach(ShowGameEndGUIManagerState::NAME);
    send({GuiEvent::GUI_GAME_END_CLOSED, ui::guimanager::event::GuiEmptyData{}});
    EXPECT_EQ(screens->state(), ShowGameStartGUIManagerState::NAME);
    const auto& env = screens->world.env;
    // The initialization state is passed once per world; going back to the start does not run it
    // again.
    EXPECT_EQ(env.countTraces("--- state onEnter: guiManager.fsm.state.initialization"), 1);
    EXPECT_EQ(env.countTraces("--- state onExit: guiManager.fsm.state.initialization"), 1);
    EXPECT_EQ(env.countTraces("--- state onEnter: guiManager.fsm.state.showGameStart"), 2);
    // The game screen stays open through the whole round, so entering the start twice must not
    // open a second one.
    EXPECT_EQ(screens->open(PanelNames::PANEL_GAME).size(), 1u);
    EXPECT_EQ(screens->open(PanelNames::PANEL_INTRO).size(), 1u);
    EXPECT_TRUE(screens->open(PanelNames::PANEL_GAME_END).empty());
    const auto game = screens->screen<ui::panel::gamepanel::GamePanel>(PanelNames::PANEL_GAME);
    // After the return to the start the counters on the game screen that was kept must read zero.
    for (const char* counter : {"user_unsubmitted_score", "user_score", "opponent_score", "fund"})
        EXPECT_EQ(game->textOf(counter)->text(), "0") << counter;
}

TEST_F(GUIManagerTest, HelpHidesTheGameScreenUntilItCloses)
{
    reach(ShowHelpGUIManagerState::NAME);
    // Keeps a plain pointer across the next event. This relies on the game screen being hidden and
    // shown again, not closed and rebuilt.
    auto* game = dynamic_cast<platform::display::DisplayObject*>(screens->open(PanelNames::PANEL_GAME).front().get());
    EXPECT_FALSE(game->visible());
    // Help was opened from the options, which must have closed on the way.
    EXPECT_TRUE(screens->open(PanelNames::PANEL_OPTIONS).empty());
    send({GuiEvent::GUI_HELPPANEL_CLOSED, {}});
    EXPECT_TRUE(game->visible());
    EXPECT_TRUE(screens->open(PanelNames::PANEL_HELP).empty());
}

TEST_F(GUIManagerTest, AMessageDuringTheIntroOpensTheDialogAndClosesTheIntro)
{
    // No reach() is needed, as the fixture's constructor already leaves the machine at the start
    // with the intro open.
    send(message());
    EXPECT_EQ(screens->open(PanelNames::PANEL_DIALOG).size(), 1u);
    EXPECT_TRUE(screens->open(PanelNames::PANEL_INTRO).empty());
}

TEST_F(GUIManagerTest, DestroyStopsListening)
{
    // After this the machine must ignore even an event its current state accepts. Closing the
    // intro would otherwise lead to the gameplay state.
    screens->flow->destroy();
    send(introClosed());
    EXPECT_EQ(screens->state(), ShowGameStartGUIManagerState::NAME);
    // The destroy line is written exactly once.
    EXPECT_EQ(screens->world.env.countTraces("--- destroy GUIManager---"), 1);
}
