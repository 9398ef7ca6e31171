/*
 * Feeds hand-made SDL events to a Stage and checks what comes out: key codes, resize and
 * activation events, pointer events, typed and pasted text, and the close request. The plain Stage
 * needs no window for this, as handleEvent() takes each event directly. The WindowStage tests open
 * a real window to check SDL's own state, the event queue and the limit on the window's size.
 */
#include "platform/runtime/Stage.h"
#include "platform/render/RenderTarget.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/WindowStage.h"
#include "platform/textures/SdlGpuDevice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace platform::runtime;
using platform::events::Event;

namespace {

// For SDL_WINDOWEVENT_SIZE_CHANGED data1 and data2 are the new width and height; the other window
// events sent here leave both at 0.
SDL_Event windowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

SDL_Event keyUp(SDL_Keycode key)
{
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event keyDown(SDL_Keycode key, Uint16 mod)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

// SDL_Event is a union, so the position has to be written through the member that belongs to the
// type: motion for movement, button for presses and releases. The button argument has no effect on
// movement.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

// Records the type of each resize, activate and deactivate event in order of arrival, so comparing
// the list also shows that no extra event was sent.
struct StageTest : ::testing::Test {
    Stage stage{682, 1024};
    std::vector<std::string> events;

    void SetUp() override
    {
        for (const auto* type : {&Event::RESIZE, &Event::ACTIVATE, &Event::DEACTIVATE})
            stage.addEventListener(*type, [this](Event& e) { events.push_back(e.type()); });
    }
};

TEST_F(StageTest, KeyUpCarriesTheRuntimesKeyCodes)
{
    std::vector<uint32_t> codes;
    stage.addEventListener(KeyboardEvent::KEY_UP,
                           [&](Event& e) { codes.push_back(static_cast<KeyboardEvent&>(e).keyCode()); });
    for (SDL_Keycode key : {SDLK_a, SDLK_z, SDLK_m, SDLK_ESCAPE, SDLK_0, SDLK_9, SDLK_RETURN, SDLK_BACKSPACE, SDLK_F1,
                            SDLK_LEFT, SDLK_CAPSLOCK})
        stage.handleEvent(keyUp(key));
    // Caps lock has no code and sends nothing.
    EXPECT_EQ(codes, (std::vector<uint32_t>{65, 90, 77, 27, 48, 57, 13, 8, 112, 37}));
}

TEST_F(StageTest, WindowEventsResizeActivateAndDeactivate)
{
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));  // unchanged: no event
    EXPECT_EQ(stage.stageWidth(), 800);
    EXPECT_EQ(stage.stageHeight(), 600);

    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // already active
    // Losing focus sends the one deactivate, and minimising an already inactive stage adds none.
    // The two states are kept apart: the focus that returns ends only the first, so the stage
    // stays inactive until it is restored as well.
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // still minimised
    EXPECT_FALSE(stage.active());
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(stage.active());
    EXPECT_EQ(events, (std::vector<std::string>{"resize", "deactivate", "activate"}));

    // Hidden, or in the background, counts as inactive until both are over; one event a change.
    events.clear();
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_HIDDEN));
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_FALSE(stage.active());
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "activate"}));

    EXPECT_FALSE(stage.closeRequested());
    stage.handleEvent(windowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(stage.closeRequested());
}

TEST_F(StageTest, MouseBecomesTouchZero)
{
    std::vector<PointerEvent> seen;
    stage.setPointerListener([&](const PointerEvent& e) { seen.push_back(e); });
    // Movement with no button held is passed on too, as a Move ahead of the first Down.
    stage.handleEvent(mouse(SDL_MOUSEMOTION, 5, 6));
    stage.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    // The right button is dropped, which is why five events give four entries.
    stage.handleEvent(mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT));
    stage.handleEvent(mouse(SDL_MOUSEMOTION, 15, 25));
    stage.handleEvent(mouse(SDL_MOUSEBUTTONUP, 16, 26));
    ASSERT_EQ(seen.size(), 4u);
    using P = PointerEvent::Phase;
    const std::vector<std::tuple<P, double, double>> expected{
        {P::Move, 5, 6}, {P::Down, 10, 20}, {P::Move, 15, 25}, {P::Up, 16, 26}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(std::tie(seen[i].phase, seen[i].x, seen[i].y),
                  std::tie(std::get<0>(expected[i]), std::get<1>(expected[i]), std::get<2>(expected[i])));
        EXPECT_EQ(seen[i].id, 0);
    }
}

TEST_F(StageTest, TypedTextReachesTheInputOnlyWhileItIsOpen)
{
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text lives in a fixed array inside the event, so it is copied in. In UTF-8 this letter
    // takes two bytes, and they must arrive together as one string.
    std::strcpy(text.text.text, "é");
    std::vector<std::string> typed;
    // Sent before the input opens and again after it closes; both are dropped, not kept for the
    // next input.
    stage.handleEvent(text);
    stage.startTextInput([&](const std::string& t) { typed.push_back(t); });
    EXPECT_TRUE(stage.textInputActive());
    stage.handleEvent(text);
    stage.typeText("ab");
    stage.stopTextInput();
    stage.handleEvent(text);
    EXPECT_EQ(typed, (std::vector<std::string>{"é", "ab"}));
}

TEST_F(StageTest, CtrlVAndShiftInsertPasteTheClipboardIntoTheOpenInputInOnePiece)
{
    // SDL's clipboard needs the video subsystem, which the plain Stage of this fixture does not
    // start. SDL counts these starts, so the SDL_QuitSubSystem at the end undoes only this one.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(SDL_SetClipboardText("two words"), 0) << SDL_GetError();
    std::vector<std::string> typed;
    stage.startTextInput([&](const std::string& text) { typed.push_back(text); });

    // Either Ctrl key pastes with V, and an added Shift changes nothing, but right Alt blocks it.
    // Insert needs Shift and does not paste when Ctrl is held too.
    const std::tuple<SDL_Keycode, Uint16, bool> cases[] = {
        {SDLK_v, KMOD_LCTRL, true},
        {SDLK_v, KMOD_RCTRL | KMOD_LSHIFT, true},
        {SDLK_INSERT, KMOD_RSHIFT, true},
        {SDLK_v, KMOD_NONE, false},
        {SDLK_v, KMOD_LCTRL | KMOD_RALT, false},  // AltGr: a character of its own on some layouts
        {SDLK_INSERT, KMOD_NONE, false},
        {SDLK_INSERT, KMOD_LCTRL | KMOD_LSHIFT, false},
    };
    for (const auto& [key, mod, pastes] : cases) {
        // Emptied for each row, so that a row that must not paste is compared with an empty list
        // and not with the text of the row before.
        typed.clear();
        stage.handleEvent(keyDown(key, mod));
        EXPECT_EQ(typed, pastes ? std::vector<std::string>{"two words"} : std::vector<std::string>{})
            << SDL_GetKeyName(key) << " " << mod;
    }

    typed.clear();
    ASSERT_EQ(SDL_SetClipboardText(""), 0);
    stage.handleEvent(keyDown(SDLK_v, KMOD_LCTRL));  // an empty clipboard changes nothing
    // With text on the clipboard again, the closed input is the only reason left for the last
    // Ctrl+V to type nothing.
    ASSERT_EQ(SDL_SetClipboardText("late"), 0);
    stage.stopTextInput();
    stage.handleEvent(keyDown(SDLK_v, KMOD_LCTRL));
    EXPECT_TRUE(typed.empty());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(WindowStageTest, OpensAWindowAndClosesOnQuit)
{
    WindowStage stage("test", 320, 480);
    ASSERT_NE(stage.window(), nullptr);
    EXPECT_EQ(stage.stageWidth(), 320);
    EXPECT_EQ(stage.stageHeight(), 480);
    EXPECT_GT(stage.fullScreenHeight(), 0);
    stage.setCursor(MouseCursor::Hand);
    EXPECT_EQ(stage.cursor(), MouseCursor::Hand);
    stage.startTextInput([](const std::string&) {}, platform::base::Rectangle{0, 0, 100, 20});
    // Asks SDL itself, since opening and closing the stage's input must also switch SDL's text
    // input on and off.
    EXPECT_TRUE(SDL_IsTextInputActive());
    stage.stopTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Goes through SDL's queue, so pollEvents() has to fetch the event and hand it on before the
    // close request can show.
    SDL_PushEvent(&quit);
    stage.pollEvents();
    EXPECT_TRUE(stage.closeRequested());
}

TEST(WindowStageTest, AResizeKeepsTheWindowWithinTheRenderersLargestTexture)
{
    WindowStage stage("test", 320, 480);
    const auto target = platform::render::RenderTarget::forWindow(stage.window());
    // The limit depends on the renderer in use, so the cases are worked out from it at run time.
    const int largest = platform::textures::SdlGpuDevice::maxTextureSizeOf(target->renderer());
    ASSERT_GT(largest, 0);
    struct Case {
        int width, height;
        int keptWidth, keptHeight;
        bool drawn;  // a frame is drawn at the kept size (a whole largest-by-largest one is too large for a test)
    };
    // Each side is limited on its own. With a limit of 16384, a width of 16385 is cut to 16384
    // while the height of 600 stays, and 800 by 600 passes unchanged.
    for (const Case c : {Case{32767, 32767, largest, largest, false}, Case{largest + 1, 600, largest, 600, true},
                         Case{800, 600, 800, 600, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        stage.handleEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, c.width, c.height));
        EXPECT_EQ(stage.stageWidth(), c.keptWidth);
        EXPECT_EQ(stage.stageHeight(), c.keptHeight);
        int w = 0, h = 0;
        // The window itself must have been brought back to the kept size; correcting only the
        // stage's numbers would leave the two apart.
        SDL_GetWindowSize(stage.window(), &w, &h);
        EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.keptWidth, c.keptHeight));
        if (!c.drawn) continue;
        target->clear(0x123456);
        target->present();
        // Read after a frame has been cleared and presented, so this is the size the target has
        // when drawing to the resized window.
        EXPECT_EQ(std::make_pair(target->width(), target->height()), std::make_pair(c.keptWidth, c.keptHeight));
    }
}

}  // namespace
