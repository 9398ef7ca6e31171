#pragma once

#include "platform/base/Matrix.h"
#include "platform/base/Rectangle.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform::render {
class RenderSupport;
}  // namespace platform::render

namespace platform::display {

class DisplayObjectContainer;
class Stage;

// A node of the scene graph. Children are owned by their container through shared pointers;
// the parent link is a plain pointer that the container clears when it lets the child go.
class DisplayObject : public events::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    double x() const { return _x; }
    double y() const { return _y; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; }
    double skewX() const { return _skewX; }
    double skewY() const { return _skewY; }
    double alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    bool touchable() const { return _touchable; }
    bool useHandCursor() const { return _useHandCursor; }
    const std::string& name() const { return _name; }
    DisplayObjectContainer* parent() const { return _parent; }
    // The top of the tree this object is in (itself when it has no parent).
    DisplayObject* base();
    Stage* stage();
    // Size and bounds in the parent's space.
    double width();
    double height();
    base::Rectangle bounds();
    // Drawn at all: visible, not fully transparent, not squashed flat.
    bool hasVisibleArea() const;

    void setX(double value);
    void setY(double value);
    void setPosition(double x, double y);
    void setPivotX(double value);
    void setPivotY(double value);
    void setScaleX(double value);
    void setScaleY(double value);
    void setScale(double value);
    void setRotation(double radians);
    // Skew in radians: x turns the vertical axis, y the horizontal one; independent of rotation.
    void setSkewX(double radians);
    void setSkewY(double radians);
    void setAlpha(double value);
    void setVisible(bool value) { _visible = value; }
    void setTouchable(bool value) { _touchable = value; }
    void setUseHandCursor(bool value) { _useHandCursor = value; }
    void setName(std::string value) { _name = std::move(value); }
    // Scales to reach the size; a negative size mirrors.
    void setWidth(double value);
    void setHeight(double value);
    // Moves the pivot to "left", "center" or "right" and "top", "center" or "bottom" of the bounds.
    void alignPivot(const std::string& horizontal = "center", const std::string& vertical = "center");

    // From this object's space to the parent's: pivot, scale, skew, rotation, position.
    const base::Matrix& transformationMatrix() const;
    // Takes the matrix apart into position, scale and either a rotation (both axes turned alike)
    // or two skews; the pivot becomes 0. Reading the matrix back gives the one set.
    void setTransformationMatrix(const base::Matrix& matrix);
    // From this object's space to targetSpace's; null means the top of the tree.
    base::Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The bounds in targetSpace; null means the top of the tree.
    virtual base::Rectangle getBounds(const DisplayObject* targetSpace);
    base::Point localToGlobal(const base::Point& local) const;
    base::Point globalToLocal(const base::Point& global) const;
    // The object under a point of this object's space, or null. Touch tests skip invisible and
    // untouchable objects; transparency does not matter.
    virtual DisplayObject* hitTest(const base::Point& local, bool forTouch = false);

    void removeFromParent(bool dispose = false);
    // Drops every listener; containers dispose their children too.
    virtual void dispose();
    virtual void render(render::RenderSupport& support, double parentAlpha);

protected:
    events::EventDispatcher* bubbleParent() const override;
    // Hit test of objects whose content is the rectangle (0, 0, width, height) of their own space.
    DisplayObject* hitTestLocalRect(const base::Point& local, bool forTouch, const base::Rectangle& rect);
    base::Rectangle boundsOfLocalRect(const DisplayObject* targetSpace, const base::Rectangle& rect) const;

private:
    friend class DisplayObjectContainer;

    const DisplayObject* commonAncestor(const DisplayObject* other) const;
    base::Matrix matrixToAncestor(const DisplayObject* ancestor) const;

    double _x = 0;
    double _y = 0;
    double _pivotX = 0;
    double _pivotY = 0;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _skewX = 0;
    double _skewY = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    mutable base::Matrix _matrix;
    mutable bool _matrixDirty = false;
    bool _beingRemoved = false;
};

}  // namespace platform::display
