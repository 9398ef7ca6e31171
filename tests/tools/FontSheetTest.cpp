// Draws a sample line in each of the ten built faces, at 1x and at 2x, into one headless
// screenshot under the build folder, for a person to look at.
#include "core/ui/components/textfield/VelBitmapFont.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "platform/base/Trace.h"
#include "platform/display/Stage.h"
#include "platform/display/StageRenderer.h"
#include "platform/render/RenderTarget.h"
#include "platform/textures/GpuContext.h"
#include "setting/AssetsHelper.h"
#include "support/screens/ScreenTextures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

using core::ui::components::textfield::VelBitmapFont;
using core::ui::components::textfield::VelTextField;

namespace {

constexpr double LINE = 44;    // design units per sample line
constexpr double WIDTH = 682;  // the design area's width

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes as
// they are.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

TEST(FontSheet, TheTenFacesWriteTheirSampleLinesAtBothResolutions)
{
    // The 1x block runs from 10 to 450, and after a gap of 20 the other starts at 470 with lines
    // three times as high, which makes 2046 x 1800 pixels. The factor 10 stands for the ten faces,
    // while the loop goes by FONTS.size(), so the two must agree.
    const double top1x = 10, top2x = top1x + LINE * 10 + 20;
    const int width = static_cast<int>(WIDTH * 3), height = static_cast<int>(top2x + LINE * 10 * 3 + 10);
    auto target = platform::render::RenderTarget::headless(width, height);
    platform::textures::GpuContext context(target->renderer());
    auto stage = std::make_shared<platform::display::Stage>(width, height, 0x1E2B44);
    std::vector<std::string> missing;
    // Any trace line written until the sink is put back counts as a failure, whatever it says.
    auto previous = platform::base::setTraceSink([&](const std::string& line) { missing.push_back(line); });

    const std::string textures = std::string(TAVVIX_GAME_DIR) + "/assetsPlatformSpecific/textures/";
    support::screens::ScreenTextures one(textures + "1x", false), two(textures + "2x", false);
    for (const auto& [folder, source, scale, top] :
         {std::tuple<const char*, support::screens::ScreenTextures*, double, double>{"1x", &one, 1, top1x},
          {"2x", &two, 3, top2x}}) {
        for (std::size_t i = 0; i < setting::AssetsHelper::FONTS.size(); ++i) {
            const std::string& face = setting::AssetsHelper::FONTS[i];
            // The folder in the name lets both versions of a face be registered side by side.
            const std::string registered = std::string(folder) + "/" + face;
            auto font = std::make_shared<VelBitmapFont>(source, "font/",
                                                        readText(textures + folder + "/fonts/" + face + ".xml"));
            VelTextField::registerBitmapFont(font, registered);
            // Faces with this ending are tried with digits alone, the others with letters, digits
            // and punctuation.
            const bool numbers = face.ends_with("Numbers");
            const std::string sample = numbers ? "01234567899876543210" : "Quick wafers jog 13 lazy fish: Yes? No!";
            auto field = std::make_shared<VelTextField>(static_cast<int>((WIDTH - 20) * scale),
                                                        static_cast<int>(LINE * scale), sample, registered, 36);
            field->setHAlign("left");
            // Line i starts i scaled lines below the block's top: the second face of the 2x block
            // is at 470 + 44 * 3 = 602.
            field->setPosition(10 * scale, top + i * LINE * scale);
            stage->addChild(field);
            // Lays the text out now, because numSymbols() is read below, before the frame is
            // rendered.
            field->redraw();
            size_t visible = 0;
            // Spaces are not counted as symbols: the digits give 20 and the sentence gives 32.
            for (char c : sample) visible += c != ' ';
            EXPECT_EQ(static_cast<size_t>(field->numSymbols()), visible) << folder << " " << face;
        }
    }
    platform::display::StageRenderer renderer(*target);
    renderer.renderFrame(*stage);
    // The sink refers to the local vector, so it has to be replaced before the test can return,
    // which the ASSERT below may cause early.
    platform::base::setTraceSink(previous);
    // The message is built only when the check fails, so front() is not called on an empty vector.
    EXPECT_TRUE(missing.empty()) << missing.front();

    const std::string path = std::string(TAVVIX_BINARY_DIR) + "/font-sheet.png";
    ASSERT_TRUE(target->savePng(path));
    std::cout << "font sheet: " << path << "\n";
    // The names are put together as at registration. The registry outlasts the test, whereas the
    // texture sources behind these fonts end with it.
    for (const char* folder : {"1x", "2x"})
        for (const std::string& face : setting::AssetsHelper::FONTS)
            VelTextField::unregisterBitmapFont(std::string(folder) + "/" + face, false);
}
