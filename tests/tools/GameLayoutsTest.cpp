// The ten shipped layouts, built by the real builder from the shipped atlases as the screens
// build them: at scale 1 with only gameAtlas0 loaded (as at start-up) and at scale 3 with both.
#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/UIImage.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "platform/display/Sprite.h"
#include "screensheet/LayoutRig.h"
#include "support/base/TraceLines.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using core::ui::guiSystem::Control;
using tools::screensheet::LayoutRig;

namespace {

enum class Kind { Group, Image, Button, Other };

struct Named {
    std::string name;
    Kind kind;
};

// What each screen looks up, with the kind it treats the element as.
const std::map<std::string, std::vector<Named>> SCREENS{
    {"GamePanel",
     {{"user_score_board", Kind::Image},
      {"opponent_score_board", Kind::Image},
      {"user_subscore_board", Kind::Image},
      {"btn_options", Kind::Button},
      {"grid_container", Kind::Group},
      {"bag_container", Kind::Group},
      {"btn_exchange", Kind::Button},
      {"btn_submit", Kind::Button},
      {"btn_recall", Kind::Button},
      {"btn_wordlist", Kind::Button},
      {"bag_exchange_container", Kind::Image},
      {"bag_icon", Kind::Image},
      {"blank_selection", Kind::Group},
      {"btn_close_selector", Kind::Button}}},
    {"Help1",
     {{"fading_container", Kind::Group},
      {"bag_container", Kind::Group},
      {"btn_exchange", Kind::Button},
      {"btn_submit", Kind::Button},
      {"btn_recall", Kind::Button},
      {"btn_wordlist", Kind::Button},
      {"user_score_board", Kind::Image},
      {"user_subscore_board", Kind::Image},
      {"opponent_score_board", Kind::Image},
      {"bag_icon", Kind::Image}}},
    {"Help3", {{"fading_container", Kind::Group}}},
    {"IntroPanel",
     {{"back", Kind::Group},
      {"easy", Kind::Button},
      {"medium", Kind::Button},
      {"hard", Kind::Button},
      {"playsolo", Kind::Button}}},
    {"GameEnd",
     {{"back", Kind::Group},
      {"ok", Kind::Button},
      {"user_icon", Kind::Image},
      {"opponent_icon_container", Kind::Image},
      {"medal", Kind::Image},
      {"win_logo", Kind::Image},
      {"lose", Kind::Image},
      {"game_over", Kind::Image}}},
    {"Dialog", {{"back", Kind::Group}, {"yes", Kind::Button}, {"no", Kind::Button}, {"ok", Kind::Button}}},
    {"DialogOpponentIsThinking",
     {{"back", Kind::Group}, {"yes", Kind::Button}, {"no", Kind::Button}, {"ok", Kind::Button}}},
    {"Options",
     {{"back", Kind::Group},
      {"quit", Kind::Button},
      {"help", Kind::Button},
      {"sound", Kind::Button},
      {"close", Kind::Button}}},
    {"WordList",
     {{"main", Kind::Group},
      {"back", Kind::Group},
      {"input_container", Kind::Group},
      {"btn_backspace", Kind::Button},
      {"symbols_container", Kind::Group},
      {"btn_close_selector", Kind::Button}}},
};

// (layout, keyboard area) -> the button the keyboard looks for among the area's own children
const std::map<std::pair<std::string, std::string>, std::string> KEYBOARD_AREAS{
    {{"GamePanel", "blank_selection"}, "btn_close_selector"},
    {{"WordList", "main"}, "btn_close_selector"},
};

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

Kind kindOf(const Control& control)
{
    if (dynamic_cast<const core::ui::guiSystem::button::UIButton*>(&control)) return Kind::Button;
    if (dynamic_cast<const core::ui::guiSystem::UIImage*>(&control)) return Kind::Image;
    return typeid(control) == typeid(Control) ? Kind::Group : Kind::Other;
}

bool isDirectChild(const std::shared_ptr<Control>& parent, const std::string& name)
{
    return parent && parent->getChildControl(name) != nullptr;
}

class GameLayoutsTest : public ::testing::TestWithParam<double> {};

}  // namespace

TEST_P(GameLayoutsTest, EveryLayoutBuildsCleanlyWithWhatItsScreenLooksUp)
{
    const double scale = GetParam();
    LayoutRig rig(TAVVIX_GAME_DIR, scale);
    for (const char* layout : {"IntroPanel", "GamePanel", "GameEnd", "Dialog", "DialogOpponentIsThinking", "Options",
                               "WordList", "Help1", "Help2", "Help3"}) {
        SCOPED_TRACE(std::string(layout) + " at scale " + std::to_string(scale));
        auto screen = std::make_shared<platform::display::Sprite>();
        support::base::TraceLines traces;
        core::ui::guiSystem::IGuiBuilder::ControlTree tree;
        ASSERT_NO_THROW(tree = rig.build(layout, *screen));
        EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();

        const auto named = SCREENS.find(layout == std::string("Help2") ? "Help1" : layout);
        ASSERT_NE(named, SCREENS.end());
        for (const Named& element : named->second) {
            const auto found = tree.find(element.name);
            ASSERT_NE(found, tree.end()) << element.name;
            EXPECT_EQ(kindOf(*found->second), element.kind) << element.name;
        }
        // The keyboard takes its Close button from its area's direct children.
        for (const auto& [area, child] : KEYBOARD_AREAS) {
            if (area.first == layout) {
                EXPECT_TRUE(isDirectChild(tree.at(area.second), child)) << area.second;
            }
        }
        if (layout == std::string("Help3")) {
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

INSTANTIATE_TEST_SUITE_P(Scales, GameLayoutsTest, ::testing::Values(1.0, 3.0),
                         [](const auto& info) { return info.param == 1 ? "OneAtlas" : "BothAtlases"; });
