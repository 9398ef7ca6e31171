/*
 * Turns SDL events into stage state, dispatched events and listener calls, with no window needed.
 * handleEvent() sorts them: window events change the size or the flags that updateActive()
 * combines, keys go to keyUp() or pasteOnKey(), and mouse events go to the pointer listener. Typed
 * and pasted text both pass through typeText(), which drops it while no listener is set.
 */
#include "platform/runtime/Stage.h"

#include "platform/base/CallbackFence.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/textures/GpuContext.h"

namespace platform::runtime {

// The full-screen size starts equal to the stage size and stays so until setFullScreenSize() is
// called.
Stage::Stage(int width, int height) : _width(width), _height(height), _fullScreenWidth(width), _fullScreenHeight(height)
{}

Stage::~Stage() = default;

void Stage::resize(int width, int height)
{
    if (width == _width && height == _height) return;
    // Both sides are stored before the dispatch, so a "resize" listener already reads the new
    // size.
    _width = width;
    _height = height;
    dispatchEventWith(events::Event::RESIZE);
}

void Stage::setFullScreenSize(int width, int height)
{
    _fullScreenWidth = width;
    _fullScreenHeight = height;
}

void Stage::setActive(bool active)
{
    if (active == _active) return;
    _active = active;
    dispatchEventWith(active ? events::Event::ACTIVATE : events::Event::DEACTIVATE);
}

void Stage::addChild(std::shared_ptr<display::DisplayObject> child)
{
    if (!child) return;
    // Taking the child out first makes a second add move it to the end instead of listing it
    // twice. The by-value parameter keeps it alive meanwhile.
    removeChild(child);
    _children.push_back(std::move(child));
}

void Stage::removeChild(const std::shared_ptr<display::DisplayObject>& child)
{
    std::erase(_children, child);
}

void Stage::startTextInput(TextListener listener, base::Rectangle)
{
    _textListener = std::move(listener);
}

void Stage::stopTextInput()
{
    _textListener = nullptr;
}

void Stage::keyUp(uint32_t keyCode)
{
    KeyboardEvent event(KeyboardEvent::KEY_UP, keyCode);
    dispatchEvent(event);
}

void Stage::pointer(const PointerEvent& event)
{
    if (_pointerListener) base::CallbackFence::run([&] { _pointerListener(event); });
}

void Stage::typeText(const std::string& utf8)
{
    if (_textListener && !utf8.empty()) {
        // Without the copy, a listener calling stopTextInput() would destroy the very function
        // that is running.
        auto listener = _textListener;  // it may stop the input while it runs
        base::CallbackFence::run([&] { listener(utf8); });
    }
}

void Stage::handleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: requestClose(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    case SDL_KEYUP:
        // Keys without a runtime code map to 0 and send no event.
        if (uint32_t code = keyCodeOf(event.key.keysym.sym)) keyUp(code);
        break;
    case SDL_KEYDOWN: pasteOnKey(event.key.keysym); break;
    case SDL_TEXTINPUT: typeText(event.text.text); break;
    // SDL raises this when the render device was reset and its textures have to be created again.
    case SDL_RENDER_DEVICE_RESET: textures::GpuContext::onDeviceReset(); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons send nothing. The id is left out of the initialiser, so it takes its
        // default of 0, the mouse.
        if (event.button.button == SDL_BUTTON_LEFT)
            pointer({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down : PointerEvent::Phase::Up,
                     static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        pointer({PointerEvent::Phase::Move, static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
        break;
    default: break;
    }
}

// Ctrl+V and Shift+Insert hand the clipboard's text to the open input in one piece, as typing
// the whole of it at once would. With Alt held the keys type a character of their own.
void Stage::pasteOnKey(const SDL_Keysym& key)
{
    // With no input open, the clipboard is not even read.
    if (!_textListener) return;
    const bool ctrl = key.mod & KMOD_CTRL, shift = key.mod & KMOD_SHIFT, alt = key.mod & KMOD_ALT;
    // Shift is not tested for V, so Ctrl+Shift+V pastes too, while Insert is refused when Ctrl is
    // also held.
    const bool paste = (key.sym == SDLK_v && ctrl && !alt) || (key.sym == SDLK_INSERT && shift && !ctrl && !alt);
    if (!paste) return;
    char* clipboard = SDL_GetClipboardText();  // empty when there is none; null only without memory
    // The text is copied because SDL hands over the buffer, which must be released with SDL_free.
    const std::string text = clipboard ? clipboard : "";
    SDL_free(clipboard);
    typeText(text);
}

void Stage::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    // resize() is virtual, so over a window this goes through WindowStage, which limits the size
    // first.
    case SDL_WINDOWEVENT_SIZE_CHANGED: resize(event.data1, event.data2); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _focused = true;
        updateActive();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        _focused = false;
        updateActive();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        _minimised = true;
        updateActive();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Just the minimised flag is cleared; if the focus was lost as well, the stage stays
        // inactive until SDL reports the focus gained.
        _minimised = false;
        updateActive();
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        _hidden = true;
        updateActive();
        break;
    case SDL_WINDOWEVENT_SHOWN:
        _hidden = false;
        updateActive();
        break;
    case SDL_WINDOWEVENT_CLOSE: requestClose(); break;
    case SDL_WINDOWEVENT_EXPOSED: ++_exposures; break;
    default: break;
    }
}

// Active while shown, not minimised and in the foreground; a restore brings the focus with it.
void Stage::updateActive()
{
    setActive(!_minimised && !_hidden && _focused);
}

uint32_t Stage::keyCodeOf(SDL_Keycode key)
{
    // SDL's letter keycodes are lower-case ASCII and the runtime's are upper-case: SDLK_c is 99,
    // two past SDLK_a, and gives 67.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint32_t>('A' + (key - SDLK_a));
    // SDL's digit keycodes are already 48 to 57, so they pass unchanged.
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint32_t>(key);
    // SDL numbers F1 to F12 in one run, which this range relies on; F1 gives 112 and F12 gives
    // 123.
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + static_cast<uint32_t>(key - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so it falls outside this range and has its own case
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + static_cast<uint32_t>(key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE: return KeyboardEvent::BACKSPACE;
    case SDLK_TAB: return KeyboardEvent::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyboardEvent::ENTER;
    case SDLK_ESCAPE: return KeyboardEvent::ESCAPE;
    case SDLK_SPACE: return KeyboardEvent::SPACE;
    case SDLK_KP_0: return 96;
    // Left and right modifiers share one code, so a listener cannot tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 17;
    case SDLK_LALT:
    case SDLK_RALT: return 18;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    default: return 0;
    }
}

}  // namespace platform::runtime
