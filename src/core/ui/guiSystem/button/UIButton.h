#pragma once

#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/UITextFormat.h"
#include "core/ui/guiSystem/button/VelButton.h"
#include "core/ui/guiSystem/buttonColliders/BaseCollider.h"

#include <memory>
#include <optional>

namespace core::ui::guiSystem::button {

// The layout's texture button: a control whose child 0 is the VelButton that handles touches
// and sends "triggered".
class UIButton : public Control {
public:
    using TexturePtr = VelButton::TexturePtr;
    using ColliderPtr = std::shared_ptr<buttonColliders::BaseCollider>;

    // The over texture defaults to the down one. A format gives the label's font, size, colour
    // and bold flag; its text is not shown.
    UIButton(const std::string& nameIn, IApplicationContext* context, TexturePtr upStateSprite,
             TexturePtr downStateSprite = nullptr, const std::optional<UITextFormat>& buttonText = std::nullopt,
             ImagePtr focusStateSpriteIn = nullptr, TexturePtr overStateSprite = nullptr);

    VelButton* button() const { return _button.get(); }
    std::string text() const { return _button->text(); }
    bool enabled() const { return _button->enabled(); }
    double alphaWhenDisabled() const { return _button->alphaWhenDisabled(); }
    const TexturePtr& upState() const { return _button->upState(); }

    void setText(const std::string& value) { _button->setText(value); }
    void setEnabled(bool value) { _button->setEnabled(value); }
    void setAlphaWhenDisabled(double value) { _button->setAlphaWhenDisabled(value); }
    void setUpState(TexturePtr value) { _button->setUpState(std::move(value)); }
    void setOverState(TexturePtr value) { _button->setOverState(std::move(value)); }

    // Collider mode: the press counts only inside the shape centred on the button.
    void addCircleCollider(double radius);
    void addCustomCollider(ColliderPtr collider);

    void destroy() override;
    std::shared_ptr<Control> clone(IApplicationContext* context, bool recursive) override;

protected:
    virtual void onButtonClicked(platform::events::Event&) {}
    virtual void onTouch(platform::display::TouchEvent& event);

    std::shared_ptr<VelButton> _button;
    ColliderPtr _customCollider;
    bool _isDown = false;
    bool _isHovered = false;

private:
    friend class platform::display::ButtonTouch;  // drives the three modes

    void hoverMode();
    void downMode();
    void upMode();
    void setMode(unsigned state, bool hovered, bool down);
};

}  // namespace core::ui::guiSystem::button
