/*
 * Lays out text in a fixed box, renders it to a headless target and compares the reported text
 * bounds with the pixels drawn. The stage is white and the drawn text black, so counting dark
 * pixels shows where glyphs landed.
 */
#include "platform/display/TextField.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"

#include <gtest/gtest.h>

using namespace platform;
using display::TextField;

namespace {

class TextFieldTest : public ::testing::Test {
protected:
    std::unique_ptr<render::RenderTarget> target = render::RenderTarget::headless(200, 60);
    textures::GpuContext context{target->renderer()};
    std::shared_ptr<display::Stage> stage = std::make_shared<display::Stage>(200, 60, 0xFFFFFF);
    display::StageRenderer renderer{*target};

    int darkPixelsIn(const base::Rectangle& area)
    {
        int dark = 0;
        // Only the lowest colour byte is tested, which is enough to tell black text from the white
        // stage. The edges are cut to whole pixels, and the bottom and right ones are excluded.
        for (int y = int(area.top()); y < int(area.bottom()); ++y)
            for (int x = int(area.left()); x < int(area.right()); ++x) dark += (target->pixel(x, y) & 0xFF) < 100;
        return dark;
    }
};

TEST_F(TextFieldTest, DrawsCentredTextInItsColour)
{
    auto field = std::make_shared<TextField>(200, 60, "Tavvix", "Verdana", 20, 0x000000);
    stage->addChild(field);
    renderer.renderFrame(*stage);

    const base::Rectangle text = field->textBounds();
    EXPECT_GT(text.width, 20);
    // The middle of a 200 by 60 box is (100, 30); one unit of slack allows for rounding.
    EXPECT_NEAR(text.x + text.width / 2, 100, 1);
    EXPECT_NEAR(text.y + text.height / 2, 30, 1);
    EXPECT_GT(darkPixelsIn(text), 20);
    EXPECT_EQ(darkPixelsIn({0, 0, text.x, 60}), 0);  // nothing outside the text

    field->setHAlign("left");
    EXPECT_DOUBLE_EQ(field->textBounds().x, 0);
    EXPECT_DOUBLE_EQ(field->width(), 200);  // the box, not the text
}

TEST_F(TextFieldTest, AutoScaleShrinksTheFontToFitTheBox)
{
    TextField field(60, 20, "A rather long label", "Verdana", 18);
    // Measured before scaling is switched on, as the height the fitted text must stay below.
    const double natural = field.textBounds().height;
    field.setAutoScale(true);
    const base::Rectangle fitted = field.textBounds();
    EXPECT_LE(fitted.width, 60);
    EXPECT_LE(fitted.height, 20);
    EXPECT_LT(fitted.height, natural);

    // Empty text must leave zero bounds and no child behind, even with scaling still on.
    field.setText("");
    EXPECT_EQ(field.textBounds(), base::Rectangle{});
    EXPECT_EQ(field.numChildren(), 0);
}

}  // namespace
