// The ten shipped layouts, built by the real builder from the shipped atlases as the screens
// build them: at scale 1 with only gameAtlas0 loaded (as at start-up) and at scale 3 with both.
#include "app/GameLayouts.h"
#include "core/ui/guiSystem/Control.h"
#include "platform/display/Sprite.h"
#include "screensheet/LayoutRig.h"
#include "support/base/TraceLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using tools::screensheet::LayoutRig;

namespace {

// The sizes the screens measure, in design units: the frames they place texts in, the buttons
// shown at their region's natural size, the game screen's containers.
struct Measured {
    std::string layout, name;
    double width, height;
};
const Measured SIZES[] = {
    {"Dialog", "back", 513.7, 256},
    {"DialogOpponentIsThinking", "back", 620.7 * 1.03, 208.95 * 0.55},
    {"Options", "back", 339, 256},
    {"IntroPanel", "back", 602.7, 381},
    {"GameEnd", "back", 465.7, 521},
    {"GameEnd", "medal", 79, 114.6},
    {"Options", "quit", 64, 64},
    {"Dialog", "yes", 180, 60},
    {"IntroPanel", "easy", 139, 205},
    {"GamePanel", "btn_options", 92, 94},
    {"GamePanel", "btn_submit", 150, 100},
    {"GamePanel", "bag_icon", 92, 92},
    {"GamePanel", "user_score_board", 193, 105},
    {"WordList", "back", 660, 540},
    {"WordList", "input_container", 430, 90},
};

class GameLayoutsTest : public ::testing::TestWithParam<double> {};

}  // namespace

TEST_P(GameLayoutsTest, EveryLayoutBuildsCleanlyWithWhatItsScreenLooksUp)
{
    const double scale = GetParam();
    LayoutRig rig(TAVVIX_GAME_DIR, scale);
    for (const auto& layout : app::GameLayouts::all()) {
        const std::string name = std::filesystem::path(layout.file).stem().string();
        SCOPED_TRACE(name + " at scale " + std::to_string(scale));
        auto screen = std::make_shared<platform::display::Sprite>();
        support::base::TraceLines traces;
        core::ui::guiSystem::IGuiBuilder::ControlTree tree;
        ASSERT_NO_THROW(tree = rig.build(name, *screen));
        EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
        // Every element its screen looks up, of the kind it takes it for, where it looks.
        try {
            app::GameLayouts::checkTree(layout, tree);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        if (name == "Help3") {
            EXPECT_EQ(screen->getChildAt(0), tree.at("fading_container").get())
                << "the dimming lies under the examples";
        }
    }
}

TEST_P(GameLayoutsTest, MeasuredElementsSpanTheirLaidOutSize)
{
    const double scale = GetParam();
    LayoutRig rig(TAVVIX_GAME_DIR, scale);
    std::map<std::string, core::ui::guiSystem::IGuiBuilder::ControlTree> trees;
    std::vector<std::shared_ptr<platform::display::Sprite>> screens;
    for (const Measured& m : SIZES) {
        if (!trees.contains(m.layout)) {
            screens.push_back(std::make_shared<platform::display::Sprite>());
            trees[m.layout] = rig.build(m.layout, *screens.back());
        }
        const auto& control = trees[m.layout].at(m.name);
        EXPECT_NEAR(control->width(), m.width * scale, 1.5) << m.layout << " " << m.name;
        EXPECT_NEAR(control->height(), m.height * scale, 1.5) << m.layout << " " << m.name;
    }
}

// What the start-up refuses: an element missing, of another kind, or outside the area the
// screen takes it from; the message names the file and the element.
TEST(GameLayoutsCheckTest, ALayoutTheScreenCannotUseIsRefusedNamingFileAndElement)
{
    using Tree = core::ui::guiSystem::IGuiBuilder::ControlTree;
    LayoutRig rig(TAVVIX_GAME_DIR, 1);
    const struct {
        std::string layout;
        std::function<void(Tree&)> edit;
        std::string message;
    } cases[] = {
        {"IntroPanel", [](Tree& t) { t.erase("hard"); }, "IntroPanel.xml has no element 'hard' (a button)"},
        {"IntroPanel", [](Tree& t) { t["easy"] = t.at("back"); }, "IntroPanel.xml has 'easy' as a group, not a button"},
        {"GamePanel", [](Tree& t) { t["blank_selection"] = t.at("grid_container"); },
         "GamePanel.xml has 'btn_close_selector' outside 'blank_selection'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto& layouts = app::GameLayouts::all();
        const auto layout = std::find_if(layouts.begin(), layouts.end(), [&](const auto& each) {
            return std::filesystem::path(each.file).stem() == c.layout;
        });
        ASSERT_NE(layout, layouts.end());
        auto screen = std::make_shared<platform::display::Sprite>();
        Tree tree = rig.build(c.layout, *screen);
        ASSERT_NO_THROW(app::GameLayouts::checkTree(*layout, tree));
        c.edit(tree);
        try {
            app::GameLayouts::checkTree(*layout, tree);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, GameLayoutsTest, ::testing::Values(1.0, 3.0),
                         [](const auto& info) { return info.param == 1 ? "OneAtlas" : "BothAtlases"; });
