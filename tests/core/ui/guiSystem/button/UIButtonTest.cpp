/*
 * Plays touches against the three kinds of button and watches their state, look and trigger
 * events. A touch enters through the touch processor, which finds the target on the stage, and the
 * button then changes its state and announces a completed press. VelButton swaps textures,
 * UIButton wraps one as a named control, and UICustomButton shows display objects in place of
 * textures. A shared counter on the stage tells whether a press was completed.
 */
#include "core/ui/guiSystem/button/UIButton.h"
#include "core/ui/guiSystem/button/UICustomButton.h"
#include "core/ui/guiSystem/button/VelButton.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/Runtime.h"
#include "support/ui/UiFakeTextures.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace core::ui::guiSystem;
using button::UIButton;
using button::UICustomButton;
using button::VelButton;
using platform::display::TouchPhase;

namespace {

// Buttons at (100, 100) on a 600 x 400 stage, touched through the touch processor.
class UIButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Listening on the stage works because the event bubbles up from the button. It therefore
        // counts triggers of every button on the stage, and tests that use several presses reset
        // the counter or expect the running sum.
        stage->addEventListener(platform::events::Event::TRIGGERED, [this](platform::events::Event&) { ++triggered; });
    }
    // The buttons are never handed the native stage. Their cursor changes arrive there by way of
    // the runtime object, so that member is needed although no test calls it.
    bool handCursor() const { return nativeStage.cursor() == platform::runtime::MouseCursor::Hand; }

    template <typename B>
    std::shared_ptr<B> place(std::shared_ptr<B> b)
    {
        // With the 100 x 40 up texture the button covers 100 to 200 across and 100 to 140 down, so
        // the tests' usual point (150, 120) is its centre.
        b->setPosition(100, 100);
        stage->addChild(b);
        return b;
    }

    // These four helpers send touch id 0, the one the buttons react to. Another finger has to be
    // sent through the processor directly.
    void hover(double x, double y) { touches.process(0, TouchPhase::Hover, x, y); }
    void press(double x, double y) { touches.process(0, TouchPhase::Began, x, y); }
    void move(double x, double y) { touches.process(0, TouchPhase::Moved, x, y); }
    void release(double x, double y) { touches.process(0, TouchPhase::Ended, x, y); }

    support::ui::UiFakeTextures textures;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(600, 400);
    // Holds on to the stage it is given, so the stage has to be declared first.
    platform::display::TouchProcessor touches{*stage};
    VelButton::TexturePtr up = textures.add("up", 100, 40);
    VelButton::TexturePtr down = textures.add("down", 100, 40, 0xFF0000FF);
    // Larger than the up texture, so that centring shows up as an offset of the contents.
    VelButton::TexturePtr over = textures.add("over", 120, 50, 0xFF00FF00);
    int triggered = 0;
    platform::runtime::ManualClock clock;
    platform::runtime::Stage nativeStage{600, 400};
    platform::runtime::Runtime runtime{clock, nativeStage};
};

}  // namespace

TEST_F(UIButtonTest, RefusesAMissingUpLook)
{
    // The three constructors share one message, even the custom button, whose missing look is a
    // display object and not a texture.
    for (const auto& make :
         std::vector<std::function<void()>>{[] { VelButton b(nullptr); }, [] { UIButton b("b", nullptr, nullptr); },
                                            [] { UICustomButton b("b", nullptr, nullptr); }}) {
        try {
            make();
            FAIL();
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Texture cannot be null");
        }
    }
}

TEST_F(UIButtonTest, HoverShowsTheOverLookCentredAndLeavingReturnsToUp)
{
    auto b = place(std::make_shared<VelButton>(up, "", over, down));
    hover(150, 120);
    EXPECT_EQ(b->state(), VelButton::OVER_STATE);
    EXPECT_EQ(b->background()->texture(), over);
    EXPECT_DOUBLE_EQ(b->contents()->x(), -10);  // (100 - 120) / 2
    EXPECT_TRUE(handCursor());
    // A point outside the button, which ends the hover without any press.
    hover(500, 300);
    EXPECT_EQ(b->state(), VelButton::UP_STATE);
    EXPECT_EQ(b->background()->texture(), up);
    EXPECT_DOUBLE_EQ(b->contents()->x(), 0);
    EXPECT_EQ(triggered, 0);
}

TEST_F(UIButtonTest, WithoutADownTexturePressingShiftsTheContentsAndReleaseTriggers)
{
    auto b = place(std::make_shared<UIButton>("play", nullptr, up));
    VelButton* inner = b->button();
    press(150, 120);
    EXPECT_EQ(inner->state(), VelButton::DOWN_STATE);
    EXPECT_EQ(inner->background()->texture(), up);
    EXPECT_DOUBLE_EQ(inner->contents()->x(), 5);  // 5 % of 100, at scale 1
    // The same 5 % applied to the height: 40 x 0.05 = 2. The contents only move, and their scale
    // stays at 1.
    EXPECT_DOUBLE_EQ(inner->contents()->y(), 2);
    EXPECT_DOUBLE_EQ(inner->contents()->scaleX(), 1);
    release(150, 120);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(inner->state(), VelButton::UP_STATE);
}

TEST_F(UIButtonTest, ADownTextureSwapsWithoutMoving)
{
    auto b = place(std::make_shared<UIButton>("b", nullptr, up, down));
    press(150, 120);
    EXPECT_EQ(b->button()->background()->texture(), down);
    // The down texture already shows the press, so the contents stay where they are.
    EXPECT_DOUBLE_EQ(b->button()->contents()->x(), 0);
}

TEST_F(UIButtonTest, AHoverTextureWithoutADownOneHoversWithItAndPressesShifted)
{
    auto b = place(std::make_shared<UIButton>("b", nullptr, up, nullptr, std::nullopt, nullptr, over));
    hover(150, 120);
    EXPECT_EQ(b->button()->background()->texture(), over);
    press(150, 120);
    // The press goes back to the up texture because no down one exists, and only the shift tells
    // it apart from the idle look.
    EXPECT_EQ(b->button()->background()->texture(), up);
    EXPECT_DOUBLE_EQ(b->button()->contents()->x(), 5);
}

TEST_F(UIButtonTest, APressDraggedBeyondFiftyUnitsIsDropped)
{
    struct Case {
        double releaseX;
        int triggered;
    };
    // The button's right edge is at 200; with a down texture the press moves nothing.
    for (const Case c : {Case{249, 1}, Case{251, 0}}) {
        triggered = 0;
        auto b = place(std::make_shared<UIButton>("b", nullptr, up, down));
        press(150, 120);
        move(c.releaseX, 120);
        release(c.releaseX, 120);
        EXPECT_EQ(triggered, c.triggered) << c.releaseX;
        // The next round places a new button at the same spot, so the old one has to go.
        b->removeFromParent(true);
    }
}

TEST_F(UIButtonTest, DisabledButtonsFadeTheirContentsAndIgnoreTouches)
{
    auto b = place(std::make_shared<UIButton>("b", nullptr, up));
    auto label = std::make_shared<platform::display::Quad>(10, 10);
    auto icon = std::make_shared<platform::display::Quad>(10, 10);
    // The label goes into the contents and the icon onto the button itself. Only the contents are
    // faded, so the icon keeps its full alpha.
    b->button()->contents()->addChild(label);
    b->addChild(icon);
    b->setEnabled(false);
    EXPECT_DOUBLE_EQ(b->button()->contents()->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(icon->alpha(), 1);
    press(150, 120);
    release(150, 120);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(b->button()->state(), VelButton::UP_STATE);
    EXPECT_FALSE(handCursor());
}

TEST_F(UIButtonTest, ALayoutFormatsTextIsNotShownButLaterTextUsesItsFont)
{
    // The format brings both a text and a font, but only the font, size and colour are used. The
    // text has to be set separately.
    auto b = std::make_shared<UIButton>("b", nullptr, up, nullptr, UITextFormat(100, 40, "Play", "Sans", 20, 0x123456));
    EXPECT_EQ(b->text(), "");
    // The one child is the background. The label joins it as a second child when a text is first
    // set.
    EXPECT_EQ(b->button()->contents()->numChildren(), 1);
    b->setText("Play");
    ASSERT_NE(b->button()->label(), nullptr);
    EXPECT_EQ(b->button()->label()->fontName(), "Sans");
    EXPECT_DOUBLE_EQ(b->button()->label()->fontSize(), 20);
    EXPECT_EQ(b->button()->label()->color(), 0x123456u);
    EXPECT_EQ(b->button()->contents()->numChildren(), 2);
}

TEST_F(UIButtonTest, SettingTheUpTextureShowsItAtOnceButTheOverOneWaitsForHover)
{
    auto b = place(std::make_shared<VelButton>(up));
    auto other = textures.add("other", 100, 40);
    b->setUpState(other);
    // The button is idle, so the up texture is on display and a new one has to replace it without
    // waiting for a state change.
    EXPECT_EQ(b->background()->texture(), other);
    b->setOverState(over);
    EXPECT_EQ(b->background()->texture(), other);
    hover(150, 120);
    EXPECT_EQ(b->background()->texture(), over);
}

TEST_F(UIButtonTest, CustomButtonShrinksWhilePressedAndTriggersOnAReleaseOutsideTheMargin)
{
    auto look = std::make_shared<platform::display::Sprite>();
    look->addChild(std::make_shared<platform::display::Quad>(100, 40));
    auto b = place(std::make_shared<UICustomButton>("c", nullptr, look));
    press(150, 120);
    EXPECT_TRUE(b->isDown());
    EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 0.9);
    // The contents shrink about their centre: (100 - 90) / 2 = 5.
    EXPECT_DOUBLE_EQ(b->contents()->x(), 5);
    release(400, 120);  // far outside, but no move beyond the margin came first
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(b->isDown());
    EXPECT_DOUBLE_EQ(b->contents()->scaleX(), 1);

    press(150, 120);
    // This move leaves the margin and drops the press, so the release that follows adds nothing
    // and the count stays at 1.
    move(400, 120);
    release(400, 120);
    EXPECT_EQ(triggered, 1);
}

TEST_F(UIButtonTest, OnlyTheFirstFingerPressesAndTriggersAScreensButton)
{
    auto look = std::make_shared<platform::display::Sprite>();
    look->addChild(std::make_shared<platform::display::Quad>(100, 40));
    const std::shared_ptr<platform::display::DisplayObject> buttons[] = {
        place(std::make_shared<UIButton>("play", nullptr, up)),
        place(std::make_shared<UICustomButton>("c", nullptr, look))};
    for (const auto& b : buttons) {
        touches.process(1, TouchPhase::Began, 150, 120);
        touches.process(1, TouchPhase::Ended, 150, 120);
        EXPECT_EQ(triggered, 0);
        press(150, 120);
        release(150, 120);
        EXPECT_EQ(triggered, 1);
        triggered = 0;
        b->removeFromParent();
    }
}

TEST_F(UIButtonTest, LabelsAreMadeOnceAndSitInTheContentsOnlyWhileTheyHaveText)
{
    auto look = std::make_shared<platform::display::Sprite>();
    look->addChild(std::make_shared<platform::display::Quad>(100, 40));
    auto custom = std::make_shared<UICustomButton>("c", nullptr, look);
    auto texture = std::make_shared<VelButton>(up);
    // Read before a text is set, when there is no label yet that could supply the font name.
    EXPECT_EQ(texture->fontName(), "Verdana");  // defaults until a label is made
    EXPECT_EQ(custom->text(), "");

    // The two buttons have no shared type here for setting text, so each is wrapped in functions
    // and the same steps run on both.
    struct Subject {
        std::function<void(const std::string&)> setText;
        std::function<void(const platform::base::Rectangle&)> setBounds;
        platform::display::Sprite* contents;
    };
    for (const Subject& s :
         {Subject{[&](const std::string& t) { texture->setText(t); },
                  [&](const platform::base::Rectangle& r) { texture->setTextBounds(r); }, texture->contents()},
          Subject{[&](const std::string& t) { custom->setText(t); },
                  [&](const platform::base::Rectangle& r) { custom->setTextBounds(r); }, custom->contents()}}) {
        s.setText("Go");
        // The label is added last, so it is the last child. The button keeps it after it has left
        // the contents, which is why this raw pointer can still be used below.
        auto* label = s.contents->getChildAt(s.contents->numChildren() - 1);
        s.setText("");
        EXPECT_EQ(label->parent(), nullptr);
        // The bounds are set while the label is off display, to show that they still reach it.
        s.setBounds({5, 6, 50, 20});
        EXPECT_DOUBLE_EQ(label->x(), 5);  // the same label, placed by the new bounds
        s.setText("Again");
        EXPECT_EQ(label->parent(), s.contents);
    }
}
