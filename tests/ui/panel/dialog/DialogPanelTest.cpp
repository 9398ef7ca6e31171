/*
 * Checks the message dialog: which buttons a kind of message gets, what answer a press gives,
 * where the text sits and how far the dim reaches. The fixture brings an easy game past its intro,
 * and show() then sends a message over the gameplay topic and hands back the dialog that opened.
 * Answers are read from the world's log as lines that start with "closed". A dialog has to be
 * answered and given 300 to fade before the next one is opened, which the tests that loop over
 * several messages do at the end of each round.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/app/IApplicationView.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/event/DialogPanelType.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/panel/dialog/DialogPanel.h"

#include <gtest/gtest.h>

namespace {

using core::ui::components::textfield::VelTextField;
using game::gameplay::event::DialogPanelType;
using game::gameplay::event::ShowMessageData;
using support::screens::HeadlessScreens;
using ui::guimanager::event::PanelNames;
using ui::panel::dialog::DialogPanel;

// Binding a reference does not read the list, so it does not matter whether the list has been
// initialised by then.
const auto& WORDS = HeadlessScreens::SMALL_WORDS;

// A view letterboxed on a screen wider than the design area.
class WideView : public core::app::IApplicationView {
public:
    platform::runtime::Stage* nativeStage() const override { return nullptr; }
    void initialize(platform::runtime::Stage&) override {}
    void dispose() override {}
    void initializeGpuLayer() override {}
    void fillBackWith(TexturePtr, TexturePtr) override {}
    // 1024 units at 0.5 are 512 pixels, the full stage height. 682 units are 341 of the 500
    // pixels, so the margins lie at the sides, 79.5 pixels each.
    double scaleCoefficient() const override { return 0.5; }
    double scaleFactor() const override { return 1; }
    const std::string& scaleFactorPathName() const override { return _folder; }
    double baseHeight() const override { return 1024; }
    int baseWidth() const override { return 682; }
    std::shared_ptr<platform::display::Sprite> gpuRootView() const override { return nullptr; }
    bool gpuLayerCreated() const override { return false; }
    int stageHeight() const override { return 512; }
    int stageWidth() const override { return 500; }

private:
    // Kept as a member because scaleFactorPathName() returns a reference, which must not point to
    // a temporary.
    std::string _folder = "1";
};

class DialogPanelTest : public ::testing::Test {
protected:
    DialogPanelTest()
    {
        screens.start();
        screens.tapButton(PanelNames::PANEL_INTRO, "easy");
        screens.advance(300);
    }
    std::shared_ptr<DialogPanel> show(const ShowMessageData& message)
    {
        screens.world.bus->dispatchBusEventWith(game::gameplay::event::GameplayEvent::SHOW_MESSAGE, message,
                                                setting::EventBusConstants::TOPIC_GAMEPLAY);
        return screens.screen<DialogPanel>(PanelNames::PANEL_DIALOG);
    }
    bool shown(const std::string& button) const
    {
        // A button that does not exist and one that is hidden both count as not shown.
        const auto* found = screens.element(PanelNames::PANEL_DIALOG, button);
        return found && found->visible();
    }
    std::vector<std::string> answers() const
    {
        std::vector<std::string> closed;
        for (const auto& line : screens.world.log)
            if (line.starts_with("closed")) closed.push_back(line);
        return closed;
    }
    // The message: the dialog's one text field outside the buttons.
    VelTextField* messageOf(DialogPanel& dialog) const
    {
        // Looks at direct children only, so the labels inside the buttons are not found. The
        // result is null if the dialog has no text of its own.
        for (int i = 0; i < dialog.numChildren(); ++i)
            if (auto* text = dynamic_cast<VelTextField*>(dialog.getChildAt(i))) return text;
        return nullptr;
    }

    HeadlessScreens screens{1, WORDS, WORDS};
};

}  // namespace

TEST_F(DialogPanelTest, EachKindShowsItsButtonsAndOnlyYesAnswersPositive)
{
    const struct {
        // A reference, also for the unknown kind written as a literal in the last row: brace
        // initialisation of an aggregate keeps that temporary string alive as long as the array.
        const std::string& kind;
        std::vector<std::string> shown;
        std::string press;
        std::vector<std::string> answer;
    } cases[] = {
        {DialogPanelType::YES_NO_BUTTONS, {"yes", "no"}, "yes", {"closed yes"}},
        {DialogPanelType::YES_NO_BUTTONS, {"yes", "no"}, "no", {"closed no"}},
        {DialogPanelType::OK_BUTTON, {"ok"}, "ok", {"closed no"}},
        {DialogPanelType::NO_BUTTONS, {}, "", {}},
        {"dialogpaneltype.something_else", {}, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " " + c.press);
        // The rounds share one game and one log; clearing it keeps the answer of an earlier round
        // out of answers().
        screens.world.log.clear();
        ASSERT_NE(show({c.kind, "Question"}), nullptr);
        for (const char* button : {"yes", "no", "ok"})
            EXPECT_EQ(shown(button), std::count(c.shown.begin(), c.shown.end(), button) == 1) << button;
        if (!c.press.empty()) {
            screens.sound->played.clear();
            ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_DIALOG, c.press));
            EXPECT_EQ(screens.sound->played, std::vector<std::string>{"buttonClick"});
        } else {
            // The results are ignored, since a button that is not shown need not be tappable. What
            // counts is that no answer reaches the log.
            for (const char* button : {"yes", "no", "ok"}) screens.tapButton(PanelNames::PANEL_DIALOG, button);
        }
        EXPECT_EQ(answers(), c.answer);
        // Without buttons only the opener ends it.
        if (c.press.empty()) screens.world.answer(false);
        // The state is back at once, while the panel itself still needs the 300 below to fade out.
        EXPECT_EQ(screens.state(), ui::guimanager::fsm::state::GameplayGUIManagerState::NAME);
        screens.advance(300);
        EXPECT_TRUE(screens.open(PanelNames::PANEL_DIALOG).empty());
    }
}

TEST_F(DialogPanelTest, PressesDuringTheFadeOutSendNothing)
{
    const auto dialog = show({DialogPanelType::YES_NO_BUTTONS, "Question"});
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_DIALOG, "no"));
    // 100 is part of the way through the fade, so alpha lies strictly between 0 and 1 and the
    // buttons can still be tapped. The later 200 complete the 300.
    screens.advance(100);
    EXPECT_GT(dialog->alpha(), 0);
    EXPECT_LT(dialog->alpha(), 1);
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_DIALOG, "yes"));
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_DIALOG, "no"));
    EXPECT_EQ(answers(), std::vector<std::string>{"closed no"});
    screens.advance(200);
    EXPECT_TRUE(screens.open(PanelNames::PANEL_DIALOG).empty());
}

TEST_F(DialogPanelTest, TheThinkingNoteUsesTheLowStripAndTheLargerTextWithoutButtons)
{
    const auto note = show({DialogPanelType::NO_BUTTONS, "Bob is thinking...", true});
    ASSERT_NE(note, nullptr);
    // Measured in the dialog's own space, the one the message's y is given in, so the two can be
    // compared directly.
    const auto back = screens.element(PanelNames::PANEL_DIALOG, "back")->getBounds(note.get());
    EXPECT_DOUBLE_EQ(back.y, 790);
    auto* message = messageOf(*note);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Bob is thinking...");
    EXPECT_DOUBLE_EQ(message->fontSize(), DialogPanel::THINKING_FONT_SIZE);
    EXPECT_NEAR(message->y(), back.y + back.height * DialogPanel::THINKING_MESSAGE_Y, 1e-9);
    for (const char* button : {"yes", "no", "ok"}) EXPECT_FALSE(shown(button)) << button;
}

TEST_F(DialogPanelTest, TheMessageSitsAboveTheButtonsOrLowerWithoutThem)
{
    // Both pairs must deduce to the same type for the braced list to compile, so the two places
    // need a common type. The kinds go in as pointers and the strings are not copied.
    for (const auto& [kind, place] : {std::pair{&DialogPanelType::OK_BUTTON, DialogPanel::MESSAGE_Y},
                                      std::pair{&DialogPanelType::NO_BUTTONS, DialogPanel::NO_BUTTONS_MESSAGE_Y}}) {
        const auto dialog = show({*kind, "Incorrect words: AB, CD"});
        const auto back = screens.element(PanelNames::PANEL_DIALOG, "back")->getBounds(dialog.get());
        auto* message = messageOf(*dialog);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), "Incorrect words: AB, CD");
        EXPECT_DOUBLE_EQ(message->fontSize(), DialogPanel::MESSAGE_FONT_SIZE);
        EXPECT_NEAR(message->y(), back.y + back.height * place, 1e-9) << *kind;
        // Closes the dialog from the opener's side, which works for both kinds, whether there is a
        // button or not.
        screens.world.answer(false);
        screens.advance(300);
    }
}

TEST_F(DialogPanelTest, TheDimCoversTheLetterboxMarginsAndTakesTheTouches)
{
    // Has to be in the context before the dialog opens, since the dim is measured against this
    // view.
    screens.world.context->add<core::app::IApplicationView>(std::make_shared<WideView>());
    const auto dialog = show({DialogPanelType::NO_BUTTONS, "Wait"});
    auto* dim = dialog->getChildAt(0);
    // 500 x 512 pixels at 0.5 pixels per unit: 1000 x 1024 units, centred on the 682 design width.
    const auto bounds = dim->getBounds(dialog.get());
    // (682 - 1000) / 2 = -159: half of the surplus width on each side.
    EXPECT_DOUBLE_EQ(bounds.x, -159);
    EXPECT_DOUBLE_EQ(bounds.y, 0);
    EXPECT_DOUBLE_EQ(bounds.width, 1000);
    EXPECT_DOUBLE_EQ(bounds.height, 1024);
    EXPECT_DOUBLE_EQ(dim->alpha(), ui::panel::BasePanel::FADE_ALPHA);
    // Nothing of the dialog lies above the dim at this corner, so the dim itself takes the touch
    // and it goes no further down.
    EXPECT_EQ(dialog->hitTest({5, 5}, true), dim);
}
