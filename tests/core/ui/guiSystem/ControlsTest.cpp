/*
 * Covers the small building blocks of the GUI: plain controls, images, texts and the circular hit
 * area. The tests build controls by hand and look at their children, because focus and enabled
 * state take effect by adding or removing an image. Cloning is checked through a text with a
 * child, where the copy starts from the creation format and not from the current text.
 */
#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/UIImage.h"
#include "core/ui/guiSystem/UIText.h"
#include "core/ui/guiSystem/buttonColliders/CircleCollider.h"

#include "platform/display/Quad.h"
#include "support/ui/UiFakeTextures.h"

#include <gtest/gtest.h>

using namespace core::ui::guiSystem;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    support::ui::UiFakeTextures textures;
    Control::ImagePtr image(const std::string& region = "r")
    {
        // Each region is added once, so repeated calls give separate images that share one
        // texture.
        if (!textures.regions.contains(region)) textures.add(region, 10, 10);
        return std::make_shared<platform::display::Image>(textures.regions[region]);
    }
};

}  // namespace

TEST_F(ControlsTest, GetChildControlSkipsOtherChildrenAndFindsTheFirstOfAName)
{
    Control parent("parent", nullptr);
    // The quad carries the wanted name and comes first, so a search by name alone would stop at
    // it.
    auto plain = std::make_shared<platform::display::Quad>(1, 1);
    plain->setName("twin");
    auto first = std::make_shared<Control>("twin", nullptr);
    auto second = std::make_shared<Control>("twin", nullptr);
    parent.addChild(plain);
    parent.addChild(first);
    parent.addChild(second);
    EXPECT_EQ(parent.getChildControl("twin"), first.get());
    EXPECT_EQ(parent.getChildControl("none"), nullptr);
}

TEST_F(ControlsTest, FocusImageGoesOnTopOnceAndLeavesAgain)
{
    auto focus = image("focus");
    Control control("c", nullptr, focus);
    EXPECT_EQ(control.numChildren(), 0);
    control.addChild(std::make_shared<Control>("child", nullptr));
    // Focusing twice must not add the image twice: the count stays at 2, the child and the focus
    // image.
    control.focused(true);
    control.focused(true);
    EXPECT_EQ(control.numChildren(), 2);
    EXPECT_EQ(control.getChildAt(1), focus.get());
    control.focused(false);
    EXPECT_EQ(control.numChildren(), 1);
}

TEST_F(ControlsTest, AnImageReportsDisabledUntilSetYetShowsItsImage)
{
    auto shown = image();
    UIImage control("img", nullptr, shown);
    // The flag starts out false although the image is already on display, so it can't be used to
    // tell whether the image is visible before the first setEnabled.
    EXPECT_FALSE(control.enabled());
    EXPECT_EQ(control.numChildren(), 1);
    control.setEnabled(false);
    EXPECT_EQ(control.numChildren(), 0);
    control.addChild(std::make_shared<Control>("label", nullptr));
    control.setEnabled(true);
    EXPECT_EQ(control.getChildAt(1), shown.get());  // back on top of what came meanwhile
}

TEST_F(ControlsTest, TextReadsAsAWholeNumberOrZero)
{
    UIText text("t", UITextFormat(100, 20, "start"), nullptr);
    text.setIntFormatText(42);
    EXPECT_EQ(text.text(), "42");
    EXPECT_EQ(text.intFormatText(), 42);
    // "12abc" gives 0 and not 12: the whole text has to be a number.
    for (const char* value : {"abc", "12abc", ""}) {
        text.setText(value);
        EXPECT_EQ(text.intFormatText(), 0) << value;
    }
}

TEST_F(ControlsTest, ClonesCopyPlacementAndTheCreationFormat)
{
    auto text = std::make_shared<UIText>("t", UITextFormat(100, 20, "made with"), nullptr);
    text->setPosition(5, 6);
    text->setRotation(0.5);
    // Changes the live text but not the stored format, and the clone is made from the format.
    text->setText("changed later");
    text->addChild(std::make_shared<UIImage>("icon", nullptr, image()));
    auto copy = std::dynamic_pointer_cast<UIText>(text->clone(nullptr, true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), "made with");
    EXPECT_DOUBLE_EQ(copy->x(), 5);
    EXPECT_DOUBLE_EQ(copy->rotation(), 0.5);
    EXPECT_NE(copy->getChildControl("icon"), nullptr);
    // A plain control doesn't clone and returns null, so callers have to check the result.
    EXPECT_EQ(Control("plain", nullptr).clone(nullptr, true), nullptr);
}

TEST(CircleCollider, HitsOnAndInsideItsRadius)
{
    const buttonColliders::CircleCollider circle(10);
    // 6² + 8² = 100 equals 10², so the point lies exactly on the edge and counts as a hit. For (8,
    // 8) the sum is 128, which is outside.
    EXPECT_TRUE(circle.hitTestPoint({6, 8}));
    EXPECT_FALSE(circle.hitTestPoint({8, 8}));
    // The base collider refuses even its own origin, so a hit area has to come from a derived
    // class.
    EXPECT_FALSE(buttonColliders::BaseCollider().hitTestPoint({0, 0}));
}
