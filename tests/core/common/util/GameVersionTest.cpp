/*
 * Checks the version text cut to a number of digits, and the overlay that shows it over the stage.
 * The overlay test stacks a white layer, a blue cover and the overlay, renders a frame and counts
 * red pixels in the layer's target.
 */
#include "core/common/util/GameVersion.h"
#include "core/common/Version.h"
#include "platform/display/GpuLayer.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Stage.h"

#include <gtest/gtest.h>

using core::common::util::GameVersion;
using namespace platform;

namespace {

TEST(GameVersionTest, FirstDigitsJoinedByPoints)
{
    // Four digits exist: asking for 9 gives all of them, and zero or a negative count gives an
    // empty text.
    const std::pair<int, std::string> cases[] = {
        {4, "0.1.2.0"}, {2, "0.1"}, {1, "0"}, {9, "0.1.2.0"}, {0, ""}, {-1, ""},
    };
    for (const auto& [digits, text] : cases) EXPECT_EQ(GameVersion::version(digits), text) << digits;
    EXPECT_EQ(GameVersion::version(), "0.1.2.0");
    EXPECT_EQ(core::common::Version::FULL, "v " + GameVersion::version());
}

bool isRed(uint32_t argb)
{
    // The bounds leave room for slightly blended glyph pixels, yet reject the white root (green is
    // 255) and the blue cover (red is 0).
    return ((argb >> 16) & 0xFF) > 200 && ((argb >> 8) & 0xFF) < 60 && (argb & 0xFF) < 60;
}

TEST(GameVersionTest, TheShownOverlayIsDrawnInRedAboveEverythingWithTheAddedLines)
{
    constexpr int WIDTH = 160, HEIGHT = 90;
    runtime::Stage native(WIDTH, HEIGHT);
    display::GpuLayer layer(native, {0, 0, WIDTH, HEIGHT});
    layer.nextFrame();
    layer.root()->addChild(std::make_shared<display::Quad>(WIDTH, HEIGHT, 0xFFFFFF));
    layer.start();
    auto cover = std::make_shared<display::Quad>(WIDTH, HEIGHT, 0x0000FF);  // as the progress screen lies
    native.addChild(cover);

    // Added before the first show and again after it, so lines have to survive until the overlay
    // exists and also reach one already on screen.
    GameVersion::addDebugText("lines added");
    GameVersion::show(native);
    GameVersion::addDebugText("stay under it");
    GameVersion::show(native);  // a second show adds no second overlay
    // The cover and one overlay; the overlay is last and so drawn on top.
    ASSERT_EQ(native.children().size(), 2u);
    auto* field = dynamic_cast<display::TextField*>(native.children().back().get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), "0.1.2.0\nlines added\nstay under it");
    layer.nextFrame();

    // Each of the three lines puts red pixels in its own band; nothing below the last, where the
    // cover shows untouched.
    const base::Rectangle text = field->textBounds();
    // Splits the measured text height into three equal bands, one for each expected line.
    const double top = field->y() + text.y, line = text.height / 3;
    ASSERT_GT(line, 8);
    auto redIn = [&](double top, double bottom) {
        int count = 0;
        for (int y = int(top); y < int(bottom) && y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) count += isRed(layer.target().pixel(x, y));
        return count;
    };
    for (int i = 0; i < 3; ++i) EXPECT_GT(redIn(top + i * line, top + (i + 1) * line), 20) << "line " << i;
    // Starts one pixel lower to keep rounding at the last band's edge out of the count.
    EXPECT_EQ(redIn(top + text.height + 1, HEIGHT), 0);
    EXPECT_EQ(layer.target().pixel(WIDTH - 2, HEIGHT - 2) & 0xFFFFFF, 0x0000FFu);
}

}  // namespace
