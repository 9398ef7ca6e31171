#pragma once

#include "core/assets/textureManager/ITextureManager.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class TouchEvent;
}  // namespace platform::display

namespace ui::panel::gamepanel {

class KeyboardUIKey;

// The 26 letters in three rows laid out like a typewriter's, drawn into an area of a screen's
// layout that holds the Close button "btn_close_selector" as a direct child. It is not a screen:
// it sends the chosen letter (KeyboardUIEvent) and the Close press on itself. A key is chosen
// where its touch began, when the touch ends; only the first finger counts. Built listening,
// whatever the area's visibility; hide and show do nothing when the area already is so.
class KeyboardUI : public platform::events::EventDispatcher {
public:
    using TextureManagerPtr = std::shared_ptr<core::assets::textureManager::ITextureManager>;
    using SoundManagerPtr = std::shared_ptr<core::sounds::soundManager::ISoundManager>;
    using ViewPtr = std::shared_ptr<platform::display::DisplayObjectContainer>;

    static inline const std::string CLOSE_BUTTON = "btn_close_selector";
    static inline const std::string KEY_ORDER = "qwertyuiopasdfghjklzxcvbnm";

    // highlight: the touched key turns gold until another is touched or the keyboard hides.
    KeyboardUI(TextureManagerPtr tm, SoundManagerPtr sm, ViewPtr view, bool highlight, double scaleFactor);
    ~KeyboardUI() override;

    // The key container's place inside the area; the Close button stays where the layout put it.
    double x() const;
    double y() const;
    // The letter of the highlighted key.
    std::optional<std::string> prevSelectedSymbol() const;
    // In key order, q to m.
    const std::vector<std::shared_ptr<KeyboardUIKey>>& keys() const { return _symbols; }

    void setX(double value);
    void setY(double value);

    void hide();
    void show();
    void destroy();

private:
    void draw();
    void listen(bool on);
    void handlePressClose(platform::events::Event& event);
    void handleTouchEvent(platform::display::TouchEvent& event);

    ViewPtr _view;
    std::shared_ptr<platform::display::DisplayObject> _closeBtn;
    std::shared_ptr<platform::display::Sprite> _container;
    std::vector<std::shared_ptr<KeyboardUIKey>> _symbols;
    TextureManagerPtr _tm;
    SoundManagerPtr _sm;
    bool _highlight;
    double _scaleFactor;
    KeyboardUIKey* _prevSelected = nullptr;
};

}  // namespace ui::panel::gamepanel
