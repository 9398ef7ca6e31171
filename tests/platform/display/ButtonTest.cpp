/*
 * Drives a button on a stage with simulated touches and checks its look and its triggered events.
 * Touches enter through the touch processor, which finds the button by position on the stage; the
 * resulting event bubbles up to a listener there, which counts it. The fixture builds a fresh
 * stage, textures and counter for each test.
 */
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"

#include <gtest/gtest.h>

using namespace platform;
using display::Button;
using display::TouchPhase;

namespace {

class ButtonTest : public ::testing::Test {
protected:
    // The order of these members matters: the context takes the target's renderer and the touch
    // processor refers to the stage, so each must be built after what it uses and destroyed before
    // it.
    std::unique_ptr<render::RenderTarget> target = render::RenderTarget::headless(8, 8);
    textures::GpuContext context{target->renderer()};
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(400, 400);
    display::TouchProcessor touches{*stage};
    display::Image::TexturePtr up = textures::Texture::fromColor(100, 40);
    display::Image::TexturePtr down = textures::Texture::fromColor(100, 40, 0xFF000000);
    int triggered = 0;

    // Puts the button at x 100..200, y 100..140. The listener sits on the stage, not on the
    // button, so only an event that bubbles is counted.
    std::shared_ptr<Button> place(std::shared_ptr<Button> button)
    {
        button->setPosition(100, 100);
        stage->addChild(button);
        stage->addEventListener(events::Event::TRIGGERED, [this](events::Event&) { ++triggered; });
        return button;
    }

    // All three helpers pass the same first argument, so a press, its moves and its release belong
    // to one touch.
    void press(double x, double y) { touches.process(0, TouchPhase::Began, x, y); }
    void move(double x, double y) { touches.process(0, TouchPhase::Moved, x, y); }
    void release(double x, double y) { touches.process(0, TouchPhase::Ended, x, y); }
};

TEST_F(ButtonTest, PressShiftsTheContentsAndReleaseTriggersABubblingEvent)
{
    auto button = place(std::make_shared<Button>(up));
    press(120, 110);
    EXPECT_TRUE(button->isDown());
    EXPECT_DOUBLE_EQ(button->contents()->x(), 5);  // (1 - 0.9) / 2 of 100
    // Likewise (1 - 0.9) / 2 of the height 40.
    EXPECT_DOUBLE_EQ(button->contents()->y(), 2);
    release(120, 110);
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(button->isDown());
    EXPECT_DOUBLE_EQ(button->contents()->x(), 0);
}

TEST_F(ButtonTest, ADownTextureSwapsWithoutMoving)
{
    auto button = place(std::make_shared<Button>(up, down));
    press(120, 110);
    EXPECT_EQ(button->background()->texture(), down);
    // With a texture of its own for the pressed state, the contents are not shrunk, so they need
    // no shift either.
    EXPECT_DOUBLE_EQ(button->contents()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(button->contents()->x(), 0);
    release(120, 110);
    EXPECT_EQ(button->background()->texture(), up);
}

TEST_F(ButtonTest, DraggingBeyondTheMarginAbandonsThePress)
{
    auto button = place(std::make_shared<Button>(up, down));
    // The button spans x 100..200: 249 is 49 beyond its right edge, 251 is 51.
    press(150, 120);
    move(249, 120);
    release(249, 120);
    EXPECT_EQ(triggered, 1);

    press(150, 120);
    move(251, 120);
    // The press ends with the move itself, before any release.
    EXPECT_FALSE(button->isDown());
    // The finger is back over the button, yet the abandoned press does not revive: the count stays
    // at 1.
    release(150, 120);
    EXPECT_EQ(triggered, 1);
}

TEST_F(ButtonTest, ADisabledButtonFadesAndIgnoresTouches)
{
    auto button = place(std::make_shared<Button>(up));
    button->setEnabled(false);
    // The fade is on the contents; enabling the button again must undo it fully.
    EXPECT_DOUBLE_EQ(button->contents()->alpha(), 0.5);
    press(120, 110);
    release(120, 110);
    EXPECT_EQ(triggered, 0);
    button->setEnabled(true);
    EXPECT_DOUBLE_EQ(button->contents()->alpha(), 1);
    // A button cannot be built without its up texture.
    EXPECT_THROW(Button(nullptr), std::invalid_argument);
}

}  // namespace
