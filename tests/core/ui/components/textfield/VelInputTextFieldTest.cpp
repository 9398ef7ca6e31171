/*
 * Drives an input text field the way a user would: typed text, key events and a paste go into the
 * native stage, and the tests read back the field's text and the number of CHANGE events. Adding
 * the field to the display stage is enough to make it take input, so the typing tests depend on
 * that step coming first. Rendering moves the cursor's blink on, while a redraw lays out the
 * glyphs that are counted.
 */
#include "core/ui/components/textfield/VelInputTextField.h"

#include "TinyFont.h"
#include "platform/display/Stage.h"
#include "platform/render/RenderSupport.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

using core::ui::components::textfield::VelInputTextField;
using core::ui::components::textfield::VelTextField;

namespace {

// The runtime is built from the clock and the native stage, so it has to stay declared after both.
// The render support depends on the textures in the same way.
class VelInputTextFieldTest : public ::testing::Test {
protected:
    void SetUp() override { VelTextField::registerBitmapFont(makeTinyFont(textures, "Plain", false)); }
    // The font goes in as "Plain" and comes out as "plain", because the registry ignores case.
    // Without this the font would outlive the textures it was made from.
    void TearDown() override { VelTextField::unregisterBitmapFont("plain", false); }

    std::shared_ptr<VelInputTextField> fieldOnStage(int maxLength = 13)
    {
        auto field = std::make_shared<VelInputTextField>(200, 40, "", "Plain", 10, 0xFFFFFFFF, false, maxLength);
        // The handler counts into the fixture, so a test with a second field would add up the
        // changes of both.
        field->addEventListener(platform::events::Event::CHANGE, [this](platform::events::Event&) { ++changes; });
        stage->addChild(field);
        return field;
    }
    std::vector<bool> cursorShown(VelInputTextField& field, int renders)
    {
        std::vector<bool> shown;
        for (int i = 0; i < renders; ++i) {
            field.render(support, 1);
            // A field that has no cursor object counts as hidden, so callers need no null check of
            // their own.
            shown.push_back(field.cursor() && field.cursor()->visible());
        }
        return shown;
    }

    support::ui::UiFakeTextures textures;
    platform::render::RenderSupport support{*textures.target};
    platform::runtime::ManualClock clock;
    platform::runtime::Stage nativeStage{682, 1024};
    platform::runtime::Runtime runtime{clock, nativeStage};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(682, 1024);
    int changes = 0;
};

}  // namespace

TEST_F(VelInputTextFieldTest, KeepsOnlyTypedLetters)
{
    auto field = fieldOnStage();
    // Nothing here asks for focus. Being added to the stage has already turned text input on.
    ASSERT_TRUE(nativeStage.textInputActive());
    for (const char* typed : {"c", "5", " ", "!"}) nativeStage.typeText(typed);
    EXPECT_EQ(field->text(), "c");
    nativeStage.typeText("a");
    nativeStage.typeText("t");
    EXPECT_EQ(field->text(), "cat");
    nativeStage.keyUp(platform::runtime::KeyboardEvent::BACKSPACE);
    EXPECT_EQ(field->text(), "ca");
    // A refused character still announces a change: four events for "c", "5", space and "!", two
    // for "a" and "t", and one for the backspace.
    EXPECT_EQ(changes, 7);
}

TEST_F(VelInputTextFieldTest, APasteIsOneChangeCutToMaxLengthWithOnlyItsLastCharacterTested)
{
    // SDL's clipboard belongs to its video subsystem, which must be running before the clipboard
    // is set.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Case {
        const char* before;
        const char* clipboard;
        const char* after;
    };
    // The cut comes before the test of the last character. In the fourth case 10 letters and
    // "kl1m" make 14, the cut to 13 leaves "abcdefghijkl1", and the digit at its end is then
    // dropped, which leaves 12.
    const Case cases[] = {
        {"", "ab1c", "ab1c"},                                // ends in a letter: all of it stays
        {"ca", "t 5", "cat "},                               // ends in a digit: only the digit goes
        {"abcdefghijkl", "m1", "abcdefghijklm"},             // cut to 13 first, so the digit is already gone
        {"abcdefghij", "kl1m", "abcdefghijkl"},              // the cut leaves a digit last
        {"w", "\xC3\xB6rd\xF0\x9F\x98\x80", "w\xC3\xB6rd"},  // a last character of two units goes whole
    };
    auto field = fieldOnStage(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        field->setText(c.before);
        ASSERT_EQ(SDL_SetClipboardText(c.clipboard), 0);
        // Zeroed after setText, so that only events caused by the paste are counted.
        changes = 0;
        SDL_Event paste{};
        paste.type = SDL_KEYDOWN;
        paste.key.keysym.sym = SDLK_v;
        paste.key.keysym.mod = KMOD_LCTRL;
        nativeStage.handleEvent(paste);
        EXPECT_EQ(field->text(), c.after);
        EXPECT_EQ(changes, 1);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(VelInputTextFieldTest, HoldsAtMostMaxLengthLetters)
{
    auto field = fieldOnStage(13);
    nativeStage.typeText("abcdefghijklm");
    nativeStage.typeText("n");
    EXPECT_EQ(field->text(), "abcdefghijklm");
    // Text set from code is cut like typed text: 16 letters become 13.
    field->setText("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(field->text(), "ABCDEFGHIJKLM");
    field->setMaxLength(3);
    EXPECT_EQ(field->text(), "ABCDEFGHIJKLM");  // until it is next set or typed into
    // The new letter joins the end before the cut, so 14 letters shrink to the first three and the
    // "x" itself is lost.
    nativeStage.typeText("x");
    EXPECT_EQ(field->text(), "ABC");
}

TEST_F(VelInputTextFieldTest, DrawsTheTextFollowedByItsOwnCursor)
{
    auto field = fieldOnStage();
    // The glyph count is only brought up to date by a redraw, so each count below follows one.
    field->redraw();
    EXPECT_EQ(field->numSymbols(), 1);  // an empty field draws only the cursor
    field->setText("AB");
    EXPECT_EQ(field->text(), "AB");
    field->redraw();
    EXPECT_EQ(field->numSymbols(), 3);
    ASSERT_NE(field->cursor(), nullptr);
    // The bar is 0.9 of the size, rounded up: 9 at size 10.
    EXPECT_DOUBLE_EQ(VelTextField::getBitmapFont("plain")->getChar('|')->height(), 9);
}

TEST_F(VelInputTextFieldTest, AFocusedCursorBlinksHiddenForSevenRendersAndShownForFive)
{
    auto field = fieldOnStage();
    std::vector<bool> expected;
    // The pattern repeats every 12 renders, with remainders 7 to 11 shown. Counting starts at 1,
    // so the first hidden run has six renders, and the full seven appear from render 12 to 18.
    for (int render = 1; render <= 23; ++render) expected.push_back(render % 12 >= 7);
    EXPECT_EQ(cursorShown(*field, 23), expected);
}

TEST_F(VelInputTextFieldTest, AFieldNeverOnTheStageNeverShowsItsCursor)
{
    VelInputTextField field(200, 40, "", "Plain", 10);
    EXPECT_FALSE(field.focused());
    // 24 renders cover two whole blink cycles, so a cursor that blinked at all would be caught.
    for (bool shown : cursorShown(field, 24)) EXPECT_FALSE(shown);
}
