/*
 * Drives a KeyboardUI with simulated touches and checks which events, sounds and highlights come
 * out. KeyboardScene builds the area, the Close button and the keyboard, and turns the keyboard's
 * events into strings in the rig, which the tests read back with newEvents. The steps of a table
 * share one scene, so what a step expects depends on the state left by the steps before it, and
 * their order matters.
 */
#include "ui/panel/gamepanel/KeyboardUI.h"

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "support/views/ViewsRig.h"
#include "ui/panel/gamepanel/KeyboardUIEvent.h"
#include "ui/panel/gamepanel/KeyboardUIKey.h"

#include <gtest/gtest.h>

using platform::display::TouchPhase;
using support::views::ViewsRig;
using ui::panel::gamepanel::KeyboardSymbolData;
using ui::panel::gamepanel::KeyboardUI;
using ui::panel::gamepanel::KeyboardUIEvent;
using ui::panel::gamepanel::KeyboardUIKey;

namespace {

// The keyboard in an area at (0, 500) holding its Close button, keys at (20, 25) as on the game
// screen; 50-unit tiles make a key pitch of 0.9 x 50 + 3 = 48 and a row pitch of 45 + 15 = 60.
struct KeyboardScene {
    explicit KeyboardScene(bool highlight = true)
    {
        area->setPosition(0, 500);
        rig.stage->addChild(area);
        // The button is named and put into the area before the keyboard is built, since the
        // keyboard is given the area but no pointer to the button.
        close->setName(KeyboardUI::CLOSE_BUTTON);
        close->addChild(std::make_shared<platform::display::Quad>(120, 40));
        close->setPosition(500, 200);
        area->addChild(close);
        keyboard = std::make_unique<KeyboardUI>(rig.textures, rig.sound, area, highlight, 1);
        keyboard->setX(20);
        keyboard->setY(25);
        // The listeners capture this, so a scene has to stay where it was constructed.
        for (const auto* type : {&KeyboardUIEvent::SELECT_SYMBOL_VALUE, &KeyboardUIEvent::PRESS_CLOSE})
            keyboard->addEventListener(*type, [this](platform::events::Event& e) {
                // The payload tells the two events apart, not the type: an event without symbol
                // data is recorded as "close".
                const auto* chosen = e.data<KeyboardSymbolData>();
                chosen ? rig.events.push_back("select " + chosen->symbol) : rig.events.push_back("close");
            });
    }
    // A key's index in keys() is its letter's position in KEY_ORDER; the letter has to occur
    // there, because the result of find is used as it is.
    KeyboardUIKey& key(char letter) const { return *keyboard->keys()[KeyboardUI::KEY_ORDER.find(letter)]; }
    // 25 is half a 50-unit tile in the key's own coordinates; localToGlobal then brings in the
    // positions of the keyboard and the area.
    platform::base::Point centre(char letter) const { return key(letter).localToGlobal({25, 25}); }
    void touch(TouchPhase phase, char letter, int id = 0) { rig.touch(phase, centre(letter).x, centre(letter).y, id); }

    // Members are destroyed in reverse order, so the keyboard goes before the area and the rig it
    // was built with.
    ViewsRig rig;
    std::shared_ptr<platform::display::Sprite> area = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> close = std::make_shared<platform::display::Sprite>();
    std::unique_ptr<KeyboardUI> keyboard;
};

}  // namespace

TEST(KeyboardUITest, RowsAreShiftedByHalfAPitchLikeATypewriter)
{
    KeyboardScene scene;
    // The first and last letter of each row. The lower two rows both start half a pitch in, at 24,
    // so m, the seventh key of its row, stands at 24 + 6 x 48 = 312, which is 6.5 x 48.
    const struct {
        char letter;
        double x, y;
    } keys[] = {{'q', 0, 0},    {'p', 9 * 48, 0},    {'a', 24, 60}, {'l', 24 + 8 * 48, 60},
                {'z', 24, 120}, {'m', 6.5 * 48, 120}};
    for (const auto& k : keys) {
        EXPECT_DOUBLE_EQ(scene.key(k.letter).x(), k.x) << k.letter;
        EXPECT_DOUBLE_EQ(scene.key(k.letter).y(), k.y) << k.letter;
        EXPECT_EQ(scene.key(k.letter).id(), int(KeyboardUI::KEY_ORDER.find(k.letter)));
    }
    EXPECT_EQ(scene.keyboard->x(), 20);
}

TEST(KeyboardUITest, TheKeyWhereTheTouchBeganIsChosenWhenItEndsAndOnlyTheFirstFingerCounts)
{
    KeyboardScene scene;
    // highlighted is the full state after a step, not a change: the second finger and Close leave
    // the earlier key marked.
    const struct {
        const char* what;
        std::function<void(KeyboardScene&)> act;
        std::vector<std::string> events;
        std::string highlighted;
    } steps[] = {
        {"touch e", [](auto& s) { s.touch(TouchPhase::Began, 'e'); }, {}, "e"},
        {"lift over r", [](auto& s) { s.touch(TouchPhase::Ended, 'r'); }, {"select e"}, "e"},
        {"e again",
         [](auto& s) { s.touch(TouchPhase::Began, 'e'), s.touch(TouchPhase::Ended, 'e'); },
         {"select e"},
         "e"},
        {"a second finger on k",
         [](auto& s) { s.touch(TouchPhase::Began, 'k', 1), s.touch(TouchPhase::Ended, 'k', 1); },
         {},
         "e"},
        {"k", [](auto& s) { s.touch(TouchPhase::Began, 'k'), s.touch(TouchPhase::Ended, 'k'); }, {"select k"}, "k"},
        {"close",
         [](auto& s) { s.close->dispatchEventWith(platform::events::Event::TRIGGERED, true); },
         {"close"},
         "k"},
    };
    for (const auto& step : steps) {
        step.act(scene);
        // newEvents is expected to give just what came since the previous call, so a step lists
        // its own events alone.
        EXPECT_EQ(scene.rig.newEvents(), step.events) << step.what;
        EXPECT_EQ(scene.keyboard->prevSelectedSymbol().value_or(""), step.highlighted) << step.what;
        for (const auto& key : scene.keyboard->keys())
            EXPECT_EQ(key->selected(), key->symbol() == step.highlighted) << step.what << " " << key->symbol();
    }
    // One click for each of the four events above; the ignored second finger adds none.
    EXPECT_EQ(scene.rig.newSounds(), (std::vector<std::string>(4, "buttonClick")));
}

TEST(KeyboardUITest, WithoutHighlightsATouchChoosesItsKeyAndMarksNone)
{
    KeyboardScene scene(false);
    scene.touch(TouchPhase::Began, 'e');
    scene.touch(TouchPhase::Ended, 'e');
    EXPECT_EQ(scene.rig.newEvents(), std::vector<std::string>{"select e"});
    EXPECT_FALSE(scene.keyboard->prevSelectedSymbol());
    for (const auto& key : scene.keyboard->keys()) EXPECT_FALSE(key->selected()) << key->symbol();
}

TEST(KeyboardUITest, ShowAndHideTwiceChangeNothingAndHidingClearsTheHighlight)
{
    KeyboardScene scene;
    scene.touch(TouchPhase::Began, 'w');
    scene.touch(TouchPhase::Ended, 'w');
    // Drops the "select w" of the preparation, so that the last check sees later events only.
    scene.rig.newEvents();
    // The key q stands in for the whole keyboard here.
    const auto listening = [&] { return scene.key('q').hasEventListener(platform::display::TouchEvent::TOUCH); };
    const struct {
        const char* what;
        void (KeyboardUI::*call)();
        bool visible;
    } steps[] = {
        {"hide", &KeyboardUI::hide, false},
        {"hide again", &KeyboardUI::hide, false},
        {"show", &KeyboardUI::show, true},
        {"show again", &KeyboardUI::show, true},
    };
    for (const auto& step : steps) {
        (scene.keyboard.get()->*step.call)();
        EXPECT_EQ(scene.area->visible(), step.visible) << step.what;
        EXPECT_EQ(listening(), step.visible) << step.what;
        EXPECT_FALSE(scene.keyboard->prevSelectedSymbol()) << step.what;
    }
    // This touch is never ended before the keyboard hides, so the final check also fails if it
    // yields a select event.
    scene.touch(TouchPhase::Began, 'w');
    EXPECT_TRUE(scene.key('w').selected()) << "the last chosen key highlights again";
    scene.keyboard->hide();
    scene.close->dispatchEventWith(platform::events::Event::TRIGGERED, true);
    EXPECT_TRUE(scene.rig.newEvents().empty()) << "a hidden keyboard's Close is not heard";
}
