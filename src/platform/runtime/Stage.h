#pragma once

#include "platform/base/Rectangle.h"
#include "platform/events/EventDispatcher.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}  // namespace platform::display

namespace platform::runtime {

// A mouse or touch contact in window pixels. The mouse is touch 0; Move also comes without a
// button held (hover).
struct PointerEvent {
    enum class Phase { Down, Move, Up };

    Phase phase;
    double x;
    double y;
    int id = 0;
};

enum class MouseCursor { Auto, Arrow, Button, Hand, IBeam };

// The native stage: the window, its input and its size. Its twin platform::display::Stage is the
// root of the GPU layer's display tree, drawn inside this stage.
//
// This base class is the headless stage (tests, benchmarks, the headless
// driver); WindowStage puts it over an SDL window. Events sent on it: "resize" after the size
// changed, "activate" and "deactivate" when the window gains or loses focus or is minimised,
// KeyboardEvent::KEY_UP for every key released, and "enterFrame" from the Runtime.
//
// The native display list (addChild) is drawn above the GPU layer, in window pixels; it takes no
// input. The active flag changes once per change of state: a minimise that also loses focus
// sends one "deactivate".
//
// The display layer's touch processor takes pointer events with setPointerListener(); the input
// text field takes typed text with startTextInput(), and the clipboard's text in one piece on
// Ctrl+V or Shift+Insert. Feed a headless stage with handleEvent() (SDL events need no SDL_Init;
// the clipboard needs SDL's video) or with the plain calls below.
class Stage : public events::EventDispatcher {
public:
    using PointerListener = std::function<void(const PointerEvent&)>;
    using TextListener = std::function<void(const std::string& utf8)>;

    Stage(int width, int height);
    ~Stage() override;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    int fullScreenWidth() const { return _fullScreenWidth; }  // the whole display's size
    int fullScreenHeight() const { return _fullScreenHeight; }
    bool active() const { return _active; }
    MouseCursor cursor() const { return _cursor; }
    bool textInputActive() const { return static_cast<bool>(_textListener); }
    bool closeRequested() const { return _closeRequested; }
    // Times the window's pixels were lost and must be drawn again (exposes).
    int64_t exposures() const { return _exposures; }

    // Changes the size; "resize" follows when it really changed.
    virtual void resize(int width, int height);
    void setFullScreenSize(int width, int height);
    virtual void setCursor(MouseCursor cursor) { _cursor = cursor; }
    void setActive(bool active);  // sends "activate" or "deactivate" on a change
    void requestClose() { _closeRequested = true; }

    void addChild(std::shared_ptr<display::DisplayObject> child);
    void removeChild(const std::shared_ptr<display::DisplayObject>& child);
    const std::vector<std::shared_ptr<display::DisplayObject>>& children() const { return _children; }

    void setPointerListener(PointerListener listener) { _pointerListener = std::move(listener); }
    // The hidden text input: typed text goes to the listener until stopTextInput(). The area is
    // where the field lies in window pixels (the desktop places its input method there).
    virtual void startTextInput(TextListener listener, base::Rectangle area = {});
    virtual void stopTextInput();

    void keyUp(uint32_t keyCode);
    void pointer(const PointerEvent& event);
    void typeText(const std::string& utf8);

    // Reads pending input; the headless stage has none of its own.
    virtual void pollEvents() {}
    void handleEvent(const SDL_Event& event);

    // The runtime's key code of an SDL key; 0 for keys it has no code for.
    static uint32_t keyCodeOf(SDL_Keycode key);

private:
    void handleWindowEvent(const SDL_WindowEvent& event);
    void pasteOnKey(const SDL_Keysym& key);
    void updateActive();

    int _width;
    int _height;
    int _fullScreenWidth;
    int _fullScreenHeight;
    bool _active = true;
    bool _minimised = false;
    bool _hidden = false;
    bool _focused = true;
    bool _closeRequested = false;
    int64_t _exposures = 0;
    MouseCursor _cursor = MouseCursor::Auto;
    PointerListener _pointerListener;
    TextListener _textListener;
    std::vector<std::shared_ptr<display::DisplayObject>> _children;
};

}  // namespace platform::runtime
