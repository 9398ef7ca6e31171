/*
 * Forms the base of layout elements: a sprite that updates the controls below it, shows a focus
 * image and reports clicks on the event bus. Children of other types may sit among the controls,
 * so the walks test each child's type and pass over the rest.
 */
#include "core/ui/guiSystem/Control.h"

#include "core/IApplicationContext.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/ui/guiSystem/events/UIMouseEvent.h"

namespace core::ui::guiSystem {

Control::Control(const std::string& nameIn, IApplicationContext* context, ImagePtr focusStateSpriteIn)
    : _context(context), _focusStateSprite(std::move(focusStateSpriteIn))
{
    setName(nameIn);
    // Without a context the bus stays empty and onInputClicked() does nothing.
    if (_context) _eventBus = _context->getRealization<eventbus::IVelEventBus>();
}

void Control::onInputClicked()
{
    if (!_eventBus) return;
    events::UIMouseEvent clicked(ON_INPUT_CLICKED);
    _eventBus->dispatchEvent(clicked, std::string_view(name()));
}

void Control::focused(bool value)
{
    if (!_focusStateSprite) return;
    // The member keeps its own share of the image, so it can be shown again after removal.
    if (value)
        addChild(_focusStateSprite);
    else
        removeChild(_focusStateSprite.get());
}

Control* Control::getChildControl(const std::string& name) const
{
    for (int i = 0; i < numChildren(); ++i)
        if (auto* control = dynamic_cast<Control*>(getChildAt(i)); control && control->name() == name) return control;
    return nullptr;
}

void Control::updateLogic(double dT)
{
    // A child that is not a control ends the walk there: controls beneath it get no update from
    // here.
    for (int i = 0; i < numChildren(); ++i)
        if (auto* control = dynamic_cast<Control*>(getChildAt(i))) control->updateLogic(dT);
}

void Control::destroy()
{
    removeChildren();
    _focusStateSprite.reset();
}

std::shared_ptr<Control> Control::clone(IApplicationContext*, bool)
{
    return nullptr;
}

void Control::shallowCopy(const Control& source, Control& copy)
{
    // Pivot, size and children are not carried over.
    copy.setPosition(source.x(), source.y());
    copy.setScaleX(source.scaleX());
    copy.setScaleY(source.scaleY());
    copy.setRotation(source.rotation());
}

void Control::deepCopy(const Control* source, Control& copy, IApplicationContext* context)
{
    if (!source) return;
    // A child whose clone() gives null, as a plain Control's does, is left out together with
    // everything below it.
    for (int i = 0; i < source->numChildren(); ++i)
        if (auto* control = dynamic_cast<Control*>(source->getChildAt(i)))
            if (auto cloned = control->clone(context, true)) copy.addChild(cloned);
}

}  // namespace core::ui::guiSystem
