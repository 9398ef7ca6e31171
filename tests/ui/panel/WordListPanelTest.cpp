/*
 * Drives the word list panel through headless screens as a player would and checks what it
 * displays. The fixture starts an easy game and lets the intro fade, so a test begins with a dealt
 * rack; its helpers open the list over the event bus and tap keys and tiles at their stage
 * positions. Taps and typed text build one letter mask, and the words that begin with it fill two
 * text columns. A closed list takes time to fade, so the tests advance by 300 before opening it
 * again or expecting it gone.
 */
#include "support/screens/HeadlessScreens.h"

#include "core/ui/components/textfield/VelInputTextField.h"
#include "game/gameplay/bag/SymbolView.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Stage.h"
#include "setting/EventBusConstants.h"
#include "ui/guimanager/event/GuiEvent.h"
#include "ui/guimanager/event/PanelNames.h"
#include "ui/guimanager/event/WordListPanelData.h"
#include "ui/guimanager/fsm/state/GameplayGUIManagerState.h"
#include "ui/panel/WordListPanel.h"
#include "ui/panel/gamepanel/KeyboardUI.h"
#include "ui/panel/gamepanel/KeyboardUIKey.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using support::screens::HeadlessScreens;
using ui::guimanager::event::GuiEvent;
using ui::guimanager::event::PanelNames;
using ui::panel::WordListPanel;

// The player's list: 20 words begin with "be" and 40 with "ca".
std::vector<std::string> userWords()
{
    // The small list supplies "be" itself and the first loop adds bea to bes, 19 more, which makes
    // the 20. The 16 and 4 lines expected for the mask BE rest on this.
    std::vector<std::string> words = HeadlessScreens::SMALL_WORDS;
    for (char c = 'a'; c < 'a' + 19; ++c) words.push_back(std::string("be") + c);
    // i / 26 and i % 26 give a different pair of letters for each of the 40 values: 0 is caaa, 25
    // is caaz, 26 is caba and 39 is cabn.
    for (int i = 0; i < 40; ++i) words.push_back(std::string("ca") + char('a' + i / 26) + char('a' + i % 26));
    // std::unique removes only equal neighbours, so the sort has to come first. A generated word
    // that the small list already holds is then kept once.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

int lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Members are built in the order of their declaration: the runtime refers to the clock and the
// stage, so both stand before it, and the screens follow the runtime.
class WordListPanelTest : public ::testing::Test {
protected:
    WordListPanelTest()
    {
        // The results are not asserted, because gtest's ASSERT macros contain a return that a
        // constructor does not allow. If the game failed to start, openList() would show it.
        screens.start();
        screens.tapButton(PanelNames::PANEL_INTRO, "easy");
        screens.advance(300);
        screens.world.bus->addBusEventListener(
            GuiEvent::GUI_WORD_LIST_CLOSED, [this](auto&) { ++closed; }, setting::EventBusConstants::TOPIC_GUI);
    }
    std::shared_ptr<WordListPanel> openList()
    {
        screens.world.bus->dispatchBusEventWith(GuiEvent::GUI_WORD_LIST_SHOW, ui::guimanager::event::GuiEmptyData{},
                                                setting::EventBusConstants::TOPIC_GUI);
        return screens.screen<WordListPanel>(PanelNames::PANEL_WORD_LIST);
    }
    void tapKey(WordListPanel& list, char letter)
    {
        // A letter's position in KEY_ORDER is also its index in keys(). The letter must occur
        // there in the same case; otherwise find gives npos and the index runs past the keys.
        const auto& order = ui::panel::gamepanel::KeyboardUI::KEY_ORDER;
        const auto& key = list.keyboard()->keys()[order.find(letter)];
        const auto bounds = key->getBounds(screens.stage.get());
        screens.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    void tapTile(game::gameplay::bag::SymbolView& tile)
    {
        const auto bounds = tile.getBounds(screens.stage.get());
        screens.tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // The input field takes typing only with a runtime's hidden input.
    platform::runtime::ManualClock clock;
    platform::runtime::Stage nativeStage{682, 1024};
    platform::runtime::Runtime runtime{clock, nativeStage};
    HeadlessScreens screens{1, userWords(), HeadlessScreens::SMALL_WORDS};
    int closed = 0;
};

}  // namespace

TEST_F(WordListPanelTest, OpensEmptyWithTheRacksLettersAsTheyAre)
{
    const auto list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->firstColumn()->text(), "");
    EXPECT_EQ(list->secondColumn()->text(), "");
    // Both columns lie in the list area, the second the first's width and a gap from its edge.
    const auto* back = screens.element(PanelNames::PANEL_WORD_LIST, "back");
    EXPECT_EQ(list->firstColumn()->parent(), back);
    EXPECT_EQ(list->secondColumn()->parent(), back);
    EXPECT_EQ(list->firstColumn()->x(), 10);
    EXPECT_EQ(list->secondColumn()->x(), 320 + 14);
    EXPECT_EQ(list->secondColumn()->y(), list->firstColumn()->y());
    std::vector<std::string> shown;
    for (const auto& tile : list->rack()) shown.push_back(tile->symbol());
    EXPECT_EQ(shown, screens.controller().bag().symbols());
    EXPECT_EQ(screens.analyticsLines("pageView WordListPage").size(), 1u);

    // A blank without a letter is shown but does not add to the mask.
    screens.world.bus->dispatchBusEventWith(GuiEvent::GUI_WORD_LIST_CLOSED, {}, setting::EventBusConstants::TOPIC_GUI);
    screens.advance(300);
    // Opened without the event so that the test chooses the letters itself, a blank and a b,
    // whatever the rack was dealt.
    const auto direct = screens.panels->open(
        PanelNames::PANEL_WORD_LIST, ui::guimanager::event::WordListPanelData{&screens.world.dictionary, {"*", "b"}});
    auto* withBlank = dynamic_cast<WordListPanel*>(direct.get());
    ASSERT_NE(withBlank, nullptr);
    ASSERT_EQ(withBlank->rack().size(), 2u);
    EXPECT_FALSE(withBlank->rack()[0]->touchable());
    tapTile(*withBlank->rack()[0]);
    EXPECT_EQ(withBlank->mask(), "");
    tapTile(*withBlank->rack()[1]);
    EXPECT_EQ(withBlank->mask(), "B");
}

TEST_F(WordListPanelTest, EachOpeningShowsTheRackAsItIsThen)
{
    const auto shown = [](const WordListPanel& list) {
        std::vector<std::string> symbols;
        for (const auto& tile : list.rack()) symbols.push_back(tile->symbol());
        return symbols;
    };
    const auto before = screens.controller().bag().symbols();
    EXPECT_EQ(shown(*openList()), before);
    screens.world.bus->dispatchBusEventWith(GuiEvent::GUI_WORD_LIST_CLOSED, {}, setting::EventBusConstants::TOPIC_GUI);
    screens.advance(300);
    ASSERT_TRUE(screens.playTwoLetterWord(6, 6));
    ASSERT_TRUE(screens.settle());
    screens.advance(500);
    // Guards the check below: if the rack had not changed, a panel still showing its earlier
    // letters would pass too.
    ASSERT_NE(screens.controller().bag().symbols(), before);
    EXPECT_EQ(shown(*openList()), screens.controller().bag().symbols());
}

TEST_F(WordListPanelTest, TilesKeysBackspaceAndTypingBuildAnUpperCaseMaskOfAtMost13)
{
    const auto list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_WORD_LIST, "btn_backspace"));
    EXPECT_EQ(list->mask(), "");
    EXPECT_EQ(list->firstColumn()->text(), "");

    screens.sound->played.clear();
    tapTile(*list->rack()[0]);
    std::string expected = list->rack()[0]->symbol();
    std::transform(expected.begin(), expected.end(), expected.begin(), ::toupper);
    EXPECT_EQ(list->mask(), expected);
    EXPECT_EQ(screens.sound->played, std::vector<std::string>{"buttonClick"});
    tapKey(*list, 'e');
    EXPECT_EQ(list->mask(), expected + "E");
    EXPECT_EQ(list->input()->text(), list->mask());
    // The mask holds two letters, one from the tile and one from the key, so two presses empty it.
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_WORD_LIST, "btn_backspace"));
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_WORD_LIST, "btn_backspace"));
    EXPECT_EQ(list->mask(), "");

    // Typed: lower case comes up, a digit is dropped wherever it stands.
    nativeStage.typeText("1b");
    EXPECT_EQ(list->mask(), "B");
    // Typing continues the text already there, so e after B gives BE.
    nativeStage.typeText("e");
    EXPECT_EQ(list->mask(), "BE");
    EXPECT_EQ(list->input()->text(), "BE");
    // 20 words match: the first column takes 16 and the second the remaining 4.
    EXPECT_EQ(lines(list->firstColumn()->text()), 16);
    EXPECT_EQ(lines(list->secondColumn()->text()), 4);
    EXPECT_EQ(list->firstColumn()->text().substr(0, 7), "be\nbea\n");

    // BE leaves room for 11 of the 13 letters; the last two taps change nothing.
    for (int i = 0; i < 13; ++i) tapKey(*list, 'q');
    EXPECT_EQ(list->mask(), "BEQQQQQQQQQQQ");
    // No word begins so: both columns empty.
    EXPECT_EQ(list->firstColumn()->text(), "");
    EXPECT_EQ(list->secondColumn()->text(), "");
}

TEST_F(WordListPanelTest, ManyResultsFillBothColumnsUpTo32)
{
    const auto list = openList();
    ASSERT_NE(list, nullptr);
    tapKey(*list, 'c');
    tapKey(*list, 'a');
    // 40 words match but two columns of 16 lines hold 32, so 8 are left out.
    EXPECT_EQ(lines(list->firstColumn()->text()), 16);
    EXPECT_EQ(lines(list->secondColumn()->text()), 16);
    EXPECT_EQ(list->firstColumn()->text().substr(0, 10), "caaa\ncaab\n");

    // Equal words are not merged when drawn: twenty copies still make 16 and 4 lines.
    const std::vector<std::string> twenty(20, "ab");
    list->drawWords(&twenty);
    EXPECT_EQ(lines(list->firstColumn()->text()), 16);
    EXPECT_EQ(lines(list->secondColumn()->text()), 4);
    list->drawWords(nullptr);
    EXPECT_EQ(list->firstColumn()->text(), "");
    EXPECT_EQ(list->secondColumn()->text(), "");
}

TEST_F(WordListPanelTest, CloseTwiceSendsOneEventWithTheKeyboardsClickToo)
{
    ASSERT_NE(openList(), nullptr);
    screens.sound->played.clear();
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_WORD_LIST, "btn_close_selector"));
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(screens.sound->played, (std::vector<std::string>{"buttonClick", "buttonClick"}));
    // No time has been advanced since the first tap, so the button can still be tapped, but the
    // close event has already gone out and closed stays at 1.
    ASSERT_TRUE(screens.tapButton(PanelNames::PANEL_WORD_LIST, "btn_close_selector"));
    EXPECT_EQ(closed, 1);
    screens.advance(300);
    EXPECT_EQ(screens.state(), ui::guimanager::fsm::state::GameplayGUIManagerState::NAME);
    EXPECT_TRUE(screens.open(PanelNames::PANEL_WORD_LIST).empty());
}
