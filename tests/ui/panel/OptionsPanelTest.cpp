/*
 * Exercises the options panel, and the quit confirmation reached from it, inside a running
 * headless game. The fixture records the gui events of both panels in the order they arrive; the
 * tests tap buttons and compare that record with the state of the screen flow, the mute flags of
 * the fake sound manager, the stored values and the analytics lines. A closing panel stays around
 * for a while, so the tests advance the clock before they expect it gone, and use that interval to
 * check that its buttons no longer answer.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/sounds/soundManager/SoundDefines.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "platform/display/Image.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "setting/StorageItemKey.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowAreYouSureQuitGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowGameStartGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowHelpGUIManagerState.h"
#include "ui/guimanager/fsm/state/ShowSettingsGUIManagerState.h"
#include "ui/panel/OptionsPanel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::sounds::soundManager::SoundDefines;
using support::screens::HeadlessScreens;
using ui::guimanager::event::GuiEvent;
using ui::guimanager::event::PanelNames;
using namespace ui::guimanager::fsm::state;

class OptionsPanelTest : public ::testing::Test {
protected:
    OptionsPanelTest()
    {
        screens.start();
        screens.tapButton(PanelNames::PANEL_INTRO, "easy");
        screens.advance(300);
        // The loop runs over pointers to the event names, and each listener copies its pointer. It
        // therefore still refers to the named constant after the loop variable is gone.
        for (const auto* type :
             {&GuiEvent::GUI_OPTIONS_CLOSED, &GuiEvent::GUI_OPTIONS_SHOW_ARE_SURE_QUIT, &GuiEvent::GUI_HELPPANEL_SHOW,
              &GuiEvent::GUI_ARE_YOU_SURE_CONFIRM_QIUT, &GuiEvent::GUI_ARE_YOU_SURE_DENY_QIUT})
            screens.world.bus->addBusEventListener(
                *type, [this, type](auto&) { sent.push_back(*type); }, setting::EventBusConstants::TOPIC_GUI);
    }
    void openOptions()
    {
        screens.world.bus->dispatchBusEventWith(GuiEvent::GUI_OPTIONS_SHOW, {}, setting::EventBusConstants::TOPIC_GUI);
        // A failed assertion here ends only this helper; the calling test goes on.
        ASSERT_FALSE(screens.open(PanelNames::PANEL_OPTIONS).empty());
    }
    // The picture on the sound button is the region's.
    bool soundIconIs(const std::string& region) const
    {
        auto* button =
            dynamic_cast<core::ui::guiSystem::button::UIButton*>(screens.element(PanelNames::PANEL_OPTIONS, "sound"));
        if (!button) return false;
        // The icon is the last child of the button's contents. It is recognised by its texture
        // being the same object as the region's, and a last child that is no image gives false.
        auto* contents = button->button()->contents();
        auto* icon = dynamic_cast<platform::display::Image*>(contents->getChildAt(contents->numChildren() - 1));
        return icon && icon->texture() == screens.textures->getTextureInAtlas(region);
    }
    std::vector<core::storage::StorageValue> storedMutes() const
    {
        // The storage keeps every value written under a key, in order. A key that was never
        // written gives an empty list, so callers can compare sizes without a special case.
        const auto found = screens.world.storage->writes.find(setting::StorageItemKey::SOUND_MUTE);
        return found == screens.world.storage->writes.end() ? std::vector<core::storage::StorageValue>{}
                                                            : found->second;
    }

    HeadlessScreens screens{1, HeadlessScreens::SMALL_WORDS, HeadlessScreens::SMALL_WORDS};
    // A reference to the pointer inside screens, so it must be declared after screens: members are
    // initialised in the order of their declaration.
    std::shared_ptr<support::sounds::FakeSoundManager>& sound = screens.sound;
    // Only the five event types subscribed to in the constructor end up here.
    std::vector<std::string> sent;
};

}  // namespace

TEST_F(OptionsPanelTest, TheSoundToggleFollowsTheEffectsAndStoresEachChange)
{
    using setting::AssetsHelper;
    // A stored 1 means muted and 0 audible. In the last row the effects are muted, so the first
    // tap unmutes both and stores 0, and the second mutes both and stores 1.
    const struct {
        bool effectsMuted, musicMuted;
        std::vector<int> stored;  // after each of two toggles
        bool mutedAfterOne;
    } cases[] = {
        {false, false, {1, 0}, true},
        {true, true, {0, 1}, false},
        // The effects decide for both: muted effects with music audible unmute both.
        {true, false, {0, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.effectsMuted) + std::to_string(c.musicMuted));
        sound->muteSoundType(SoundDefines::TYPE_SFX, c.effectsMuted);
        sound->muteSoundType(SoundDefines::TYPE_MUSIC, c.musicMuted);
        // Cleared after the mutes are set up, so that only writes from the panel are compared
        // below.
        screens.world.storage->writes.clear();
        openOptions();
        EXPECT_TRUE(soundIconIs(c.effectsMuted ? AssetsHelper::ICON_SOUNDS_OFF : AssetsHelper::ICON_SOUNDS_ON));

        sound->played.clear();
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_OPTIONS, "sound"));
        // The click is requested in every row, also where the effects were muted before the tap.
        EXPECT_EQ(sound->played, std::vector<std::string>{"buttonClick"});
        EXPECT_EQ(sound->isSoundTypeMuted(SoundDefines::TYPE_SFX), c.mutedAfterOne);
        EXPECT_EQ(sound->isSoundTypeMuted(SoundDefines::TYPE_MUSIC), c.mutedAfterOne);
        EXPECT_TRUE(soundIconIs(c.mutedAfterOne ? AssetsHelper::ICON_SOUNDS_OFF : AssetsHelper::ICON_SOUNDS_ON));

        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_OPTIONS, "sound"));
        EXPECT_EQ(sound->isSoundTypeMuted(SoundDefines::TYPE_SFX), !c.mutedAfterOne);
        EXPECT_EQ(sound->isSoundTypeMuted(SoundDefines::TYPE_MUSIC), !c.mutedAfterOne);
        // The whole list is compared, so each tap must write exactly once.
        EXPECT_EQ(storedMutes(), (std::vector<core::storage::StorageValue>{c.stored[0], c.stored[1]}));
        // Toggling the sound sends none of the recorded events and does not leave the panel.
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(screens.state(), ShowSettingsGUIManagerState::NAME);

        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_OPTIONS, "close"));
        screens.advance(300);
        // Closing has just recorded its own event, which would break the check for an empty record
        // in the next row.
        sent.clear();
    }
    // One page view for each of the three rows; the taps on the sound button add none.
    EXPECT_EQ(screens.analyticsLines("pageView OptionsPage").size(), 3u);
}

TEST_F(OptionsPanelTest, ContinueShowsThePlayArrowWithItsLabelToTheRight)
{
    openOptions();
    auto* button =
        dynamic_cast<core::ui::guiSystem::button::UIButton*>(screens.element(PanelNames::PANEL_OPTIONS, "close"));
    ASSERT_NE(button, nullptr);
    auto* contents = button->button()->contents();
    auto* group =
        dynamic_cast<platform::display::DisplayObjectContainer*>(contents->getChildAt(contents->numChildren() - 1));
    ASSERT_NE(group, nullptr);
    // Asserted before the children are fetched by index: the arrow at 0, the label at 1.
    ASSERT_EQ(group->numChildren(), 2);
    auto* arrow = dynamic_cast<platform::display::Image*>(group->getChildAt(0));
    auto* label = dynamic_cast<core::ui::components::textfield::VelTextField*>(group->getChildAt(1));
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(arrow->texture(), screens.textures->getTextureInAtlas(setting::AssetsHelper::ICON_PLAY));
    EXPECT_EQ(label->text(), "Continue");
    // The label begins at the arrow's width, so an arrow 40 wide puts it at x 40.
    EXPECT_DOUBLE_EQ(label->x(), arrow->width());
}

TEST_F(OptionsPanelTest, EachLeavingButtonSendsItsEventOnceAndTheOthersGoDeaf)
{
    // event and state are references to named constants that outlive the table. back undoes what
    // the row's button opened, which is nothing for "close".
    const struct {
        const char* button;
        const std::string& event;
        const std::string& state;
        std::function<void()> back;  // to play again
    } cases[] = {
        {"close", GuiEvent::GUI_OPTIONS_CLOSED, GameplayGUIManagerState::NAME, [] {}},
        {"quit", GuiEvent::GUI_OPTIONS_SHOW_ARE_SURE_QUIT, ShowAreYouSureQuitGUIManagerState::NAME,
         [this] { screens.tapButton(PanelNames::PANEL_ARE_YOU_SURE_QUIT, "no"); }},
        {"help", GuiEvent::GUI_HELPPANEL_SHOW, ShowHelpGUIManagerState::NAME,
         [this] {
             // Help has four pages and leaves on the tap after the fourth is shown, so four taps
             // return to play.
             for (int page = 0; page < 4; ++page) screens.tap(10, 500);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        sent.clear();
        openOptions();
        // Writes are not cleared in this test, so the count before the tap is the measure for the
        // silent sound button.
        const auto before = storedMutes().size();
        // This tap goes through the touch input. The loop after it sends TRIGGERED straight to the
        // buttons, so a screen lying above cannot keep it from reaching them.
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_OPTIONS, c.button));
        // Still fading out, still touchable (though another screen may lie above): nothing answers.
        for (const char* other : {"close", "quit", "help", "sound"})
            screens.element(PanelNames::PANEL_OPTIONS, other)->dispatchEventWith(platform::events::Event::TRIGGERED);
        // The tapped button is among those triggered again, so a single entry also rules out a
        // repeat of its own event.
        EXPECT_EQ(sent, std::vector<std::string>{c.event});
        EXPECT_EQ(storedMutes().size(), before);
        EXPECT_EQ(screens.state(), c.state);
        screens.advance(300);
        EXPECT_TRUE(screens.open(PanelNames::PANEL_OPTIONS).empty());
        c.back();
        screens.advance(300);
        // An assertion that stops the test, because the next row can open the options only from
        // play.
        ASSERT_EQ(screens.state(), GameplayGUIManagerState::NAME);
    }
}

TEST_F(OptionsPanelTest, RestartNoGoesOnAndYesReportsTheQuitThenRestartsWithoutResume)
{
    // Leads from play to the open confirmation. The wait lets the options panel go before the
    // answer is tapped.
    const auto toConfirmation = [this] {
        openOptions();
        ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_OPTIONS, "quit"));
        screens.advance(300);
        ASSERT_EQ(screens.state(), ShowAreYouSureQuitGUIManagerState::NAME);
        ASSERT_EQ(screens.open(PanelNames::PANEL_ARE_YOU_SURE_QUIT).size(), 1u);
    };
    toConfirmation();
    EXPECT_EQ(screens.analyticsLines("pageView AreYouSureQuitPage").size(), 1u);
    EXPECT_TRUE(screens.element(PanelNames::PANEL_ARE_YOU_SURE_QUIT, "yes")->visible());
    // The panel has an "ok" button as well, but this question hides it and offers only yes and no.
    EXPECT_FALSE(screens.element(PanelNames::PANEL_ARE_YOU_SURE_QUIT, "ok")->visible());
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_ARE_YOU_SURE_QUIT, "no"));
    // The panel is still closing after "no", so this tap lands; the record below must nevertheless
    // hold the refusal alone.
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_ARE_YOU_SURE_QUIT, "yes"));
    screens.advance(300);
    EXPECT_EQ(sent, (std::vector<std::string>{GuiEvent::GUI_OPTIONS_SHOW_ARE_SURE_QUIT,
                                              GuiEvent::GUI_ARE_YOU_SURE_DENY_QIUT}));
    EXPECT_EQ(screens.state(), GameplayGUIManagerState::NAME);
    EXPECT_TRUE(screens.open(PanelNames::PANEL_OPTIONS).empty());
    EXPECT_TRUE(screens.open(PanelNames::PANEL_ARE_YOU_SURE_QUIT).empty());
    // Declining must not be reported as the end of a play.
    EXPECT_TRUE(screens.analyticsLines("endGamePlay").empty());

    // A score of the player's own, so that the quit reports it and not a zero.
    ASSERT_TRUE(screens.playTwoLetterWord(6, 6));
    ASSERT_TRUE(screens.settle());
    screens.advance(500);
    ASSERT_GT(screens.controller().userScore(), 0);
    // Taken before the quit and compared with the storage after it. The assertion that it has a
    // value matters, since two empty results would also be equal.
    const auto saved = screens.world.stored();
    ASSERT_TRUE(saved.has_value());
    toConfirmation();
    // Copied, not referenced, because quitting empties the current id. The score is likewise read
    // before the game ends.
    const std::string gamePlay = setting::GameConstants::CURRENT_GAMEPLAY_ID;
    const std::string score = std::to_string(screens.controller().userScore());
    // Puts the quit's own calls at index 0 and 1, and leaves only later page views to be counted
    // at the end.
    screens.world.analytics->clearCalls();
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_ARE_YOU_SURE_QUIT, "yes"));
    EXPECT_EQ(sent.back(), GuiEvent::GUI_ARE_YOU_SURE_CONFIRM_QIUT);
    ASSERT_GE(screens.world.analytics->calls().size(), 2u);
    // With id "p" and score 4 the line reads "endGamePlay p 0 4 Quit". The play has to be ended
    // before the session.
    EXPECT_EQ(screens.world.analytics->calls()[0], "endGamePlay " + gamePlay + " 0 " + score + " Quit");
    EXPECT_EQ(screens.world.analytics->calls()[1], "endSession");
    EXPECT_TRUE(setting::GameConstants::CURRENT_GAMEPLAY_ID.empty()) << "the ended play is no longer current";
    screens.advance(300);
    EXPECT_EQ(screens.state(), ShowGameStartGUIManagerState::NAME);
    // The old game is still stored, yet the intro offers the difficulty choice alone.
    EXPECT_EQ(screens.world.stored(), saved);
    EXPECT_EQ(screens.analyticsLines("pageView IntroSelectDifficultyPage").size(), 1u);
    EXPECT_TRUE(screens.analyticsLines("pageView IntroContinuePrevSessionPage").empty());
    EXPECT_EQ(screens.open(PanelNames::PANEL_INTRO).size(), 1u);
    // The restart leaves one game panel open together with the intro, not a second copy.
    EXPECT_EQ(screens.open(PanelNames::PANEL_GAME).size(), 1u);
    EXPECT_TRUE(screens.open(PanelNames::PANEL_ARE_YOU_SURE_QUIT).empty());
}
