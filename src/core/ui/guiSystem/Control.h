#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string>

namespace core {
class IApplicationContext;
}  // namespace core
namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus

namespace core::ui::guiSystem {

// A named container; every element of a layout becomes one.
class Control : public platform::display::Sprite {
public:
    using ImagePtr = std::shared_ptr<platform::display::Image>;

    static inline const std::string ON_INPUT_CLICKED = "ON_INPUT_CLICKED";

    Control(const std::string& nameIn, IApplicationContext* context, ImagePtr focusStateSpriteIn = nullptr);

    // With a focus image: true puts it on top of the children, false takes it away.
    void focused(bool value);
    // The first direct child that is a control of that name.
    Control* getChildControl(const std::string& name) const;
    virtual void updateLogic(double dT);
    // Removes every child and forgets the focus image.
    virtual void destroy();
    // A copy made with the context; null for a plain control.
    virtual std::shared_ptr<Control> clone(IApplicationContext* context, bool recursive);
    virtual void highlightBandolier() {}

protected:
    static void shallowCopy(const Control& source, Control& copy);
    static void deepCopy(const Control* source, Control& copy, IApplicationContext* context);
    // For subclasses: reports a click on the bus with the control's name as topic.
    void onInputClicked();

    IApplicationContext* _context;
    std::shared_ptr<eventbus::IVelEventBus> _eventBus;
    ImagePtr _focusStateSprite;
};

}  // namespace core::ui::guiSystem
