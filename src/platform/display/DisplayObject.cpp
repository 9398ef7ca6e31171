/*
 * Keeps a node's placement as separate numbers and turns them into a matrix only when one is asked
 * for. The geometry setters store a value and mark the cached matrix stale, and
 * transformationMatrix() rebuilds it on the next read. Conversions between spaces, bounds and
 * sizes join those matrices along the parent links. A plain object has no content of its own, so
 * its bounds are a single point and its hit test finds nothing.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::display {

namespace {
// Two axes whose turns differ by less than this are taken as one rotation.
constexpr double SAME_TURN = 1e-9;

// (x, y) -> (x cos(skewY) - y sin(skewX), x sin(skewY) + y cos(skewX))
base::Matrix skewing(double skewX, double skewY)
{
    return {std::cos(skewY), std::sin(skewY), -std::sin(skewX), std::cos(skewX), 0, 0};
}
}  // namespace

DisplayObject* DisplayObject::base()
{
    DisplayObject* top = this;
    while (top->_parent) top = top->_parent;
    return top;
}

Stage* DisplayObject::stage()
{
    // The cast gives null when the top of the tree is no Stage, so a non-null result also means
    // the object is on stage.
    return dynamic_cast<Stage*>(base());
}

double DisplayObject::width()
{
    return getBounds(_parent).width;
}

double DisplayObject::height()
{
    return getBounds(_parent).height;
}

base::Rectangle DisplayObject::bounds()
{
    return getBounds(_parent);
}

bool DisplayObject::hasVisibleArea() const
{
    return _visible && _alpha != 0 && _scaleX != 0 && _scaleY != 0;
}

void DisplayObject::setX(double value)
{
    _x = value;
    _matrixDirty = true;
}

void DisplayObject::setY(double value)
{
    _y = value;
    _matrixDirty = true;
}

void DisplayObject::setPosition(double x, double y)
{
    _x = x;
    _y = y;
    _matrixDirty = true;
}

void DisplayObject::setPivotX(double value)
{
    _pivotX = value;
    _matrixDirty = true;
}

void DisplayObject::setPivotY(double value)
{
    _pivotY = value;
    _matrixDirty = true;
}

void DisplayObject::setScaleX(double value)
{
    _scaleX = value;
    _matrixDirty = true;
}

void DisplayObject::setScaleY(double value)
{
    _scaleY = value;
    _matrixDirty = true;
}

void DisplayObject::setScale(double value)
{
    _scaleX = _scaleY = value;
    _matrixDirty = true;
}

void DisplayObject::setRotation(double radians)
{
    _rotation = radians;
    _matrixDirty = true;
}

void DisplayObject::setSkewX(double radians)
{
    _skewX = radians;
    _matrixDirty = true;
}

void DisplayObject::setSkewY(double radians)
{
    _skewY = radians;
    _matrixDirty = true;
}

void DisplayObject::setAlpha(double value)
{
    // Out-of-range values are pulled in, so 1.7 is stored as 1. The matrix stays valid because
    // alpha is no part of it.
    _alpha = std::clamp(value, 0.0, 1.0);
}

void DisplayObject::setWidth(double value)
{
    // Measure at scale 1 so that repeated sets do not drift; without content the scale stays.
    const double old = _scaleX;
    setScaleX(1);
    const double actual = width();
    // Content 50 wide at scale 1 gets scale 2 for a value of 100 and -2 for -100. A measured width
    // of 0 would divide by zero, so the old scale returns instead.
    setScaleX(actual != 0 ? value / actual : old);
}

void DisplayObject::setHeight(double value)
{
    const double old = _scaleY;
    setScaleY(1);
    const double actual = height();
    setScaleY(actual != 0 ? value / actual : old);
}

void DisplayObject::alignPivot(const std::string& horizontal, const std::string& vertical)
{
    // Measured in the object's own space, where the pivot plays no part, so aligning twice gives
    // the same pivot. The position is left alone, so the object shifts within its parent.
    base::Rectangle b = getBounds(this);
    // With a start of 10 and a size of 80, the low word gives 10, "center" 50 and the far edge 90.
    // Any other word counts as the far edge.
    auto place = [](const std::string& align, const char* low, double start, double size) {
        if (align == low) return start;
        if (align == "center") return start + size / 2;
        return start + size;
    };
    setPivotX(place(horizontal, "left", b.x, b.width));
    setPivotY(place(vertical, "top", b.y, b.height));
}

const base::Matrix& DisplayObject::transformationMatrix() const
{
    if (_matrixDirty) {
        // The left matrix of concat applies first: the pivot moves to the origin, so scale and
        // turns happen around it, and it ends up at (x, y). With pivot x 10, scale 2 and x 100,
        // local 10 lands on 100 and local 15 on 110.
        base::Matrix m = base::Matrix::translation(-_pivotX, -_pivotY).concat(base::Matrix::scaling(_scaleX, _scaleY));
        // Steps at 0 are left out so that an unskewed, unturned matrix carries no rounding of cos and sin.
        if (_skewX != 0 || _skewY != 0) m = m.concat(skewing(_skewX, _skewY));
        if (_rotation != 0) m = m.concat(base::Matrix::rotation(_rotation));
        _matrix = m.concat(base::Matrix::translation(_x, _y));
        _matrixDirty = false;
    }
    return _matrix;
}

void DisplayObject::setTransformationMatrix(const base::Matrix& matrix)
{
    const double turnOfX = std::atan2(matrix.b, matrix.a), turnOfY = std::atan2(-matrix.c, matrix.d);
    _pivotX = _pivotY = 0;
    // Lengths are never negative, so a mirroring shows up in the turns instead: a = -1, d = 1 with
    // b and c 0 gives scales of 1, skewX 0 and skewY pi.
    _scaleX = std::hypot(matrix.a, matrix.b);
    _scaleY = std::hypot(matrix.c, matrix.d);
    // The remainder wraps the difference, so turns of pi and -pi count as the same rotation.
    if (std::abs(std::remainder(turnOfX - turnOfY, 2 * std::numbers::pi)) < SAME_TURN) {
        _rotation = turnOfX;
        _skewX = _skewY = 0;
    } else {
        _rotation = 0;
        _skewX = turnOfY;
        _skewY = turnOfX;
    }
    _x = matrix.tx;
    _y = matrix.ty;
    // The given matrix itself is cached, free of rounding from the parts. The next geometry setter
    // marks it stale, and from then on it is rebuilt from the parts above.
    _matrix = matrix;
    _matrixDirty = false;
}

// Both walks start at the objects themselves, so one may be the other's ancestor. The outer walk
// climbs from this object, which makes the first match the nearest one; different trees give null.
const DisplayObject* DisplayObject::commonAncestor(const DisplayObject* other) const
{
    for (const DisplayObject* mine = this; mine; mine = mine->_parent)
        for (const DisplayObject* theirs = other; theirs; theirs = theirs->_parent)
            if (mine == theirs) return mine;
    return nullptr;
}

base::Matrix DisplayObject::matrixToAncestor(const DisplayObject* ancestor) const
{
    base::Matrix m;
    // The ancestor's own matrix is left out, since the result is in its space. With null the walk
    // runs past the top, so the top's own matrix is included.
    for (const DisplayObject* node = this; node && node != ancestor; node = node->_parent)
        m = m.concat(node->transformationMatrix());
    return m;
}

base::Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const
{
    if (targetSpace == this) return {};
    // The usual case of asking for the parent's space needs neither a search nor an inverse.
    if (targetSpace && targetSpace == _parent) return transformationMatrix();
    if (!targetSpace) return matrixToAncestor(nullptr);
    const DisplayObject* common = commonAncestor(targetSpace);
    // Objects of different trees share no space; use each tree's top as if it were one.
    base::Matrix up = matrixToAncestor(common);
    base::Matrix targetUp = targetSpace->matrixToAncestor(common);
    // Up to the shared space, then down into the target. For siblings at x 30 and x 10, this
    // object's origin goes to 30 and then to 20 in the other's space.
    return up.concat(targetUp.inverted());
}

base::Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace)
{
    base::Matrix m = getTransformationMatrix(targetSpace);
    // Without content there is only the origin, as a rectangle of size 0. Setting a width or
    // height on such an object therefore keeps its scale.
    base::Point p = m.transformPoint({0, 0});
    return {p.x, p.y, 0, 0};
}

base::Rectangle DisplayObject::boundsOfLocalRect(const DisplayObject* targetSpace, const base::Rectangle& rect) const
{
    base::Matrix m = getTransformationMatrix(targetSpace);
    // Under a turn or skew any corner can become the outermost, so all four are mapped. A 10 by 20
    // rectangle at the origin, turned a quarter, spans x from -20 to 0 and y from 0 to 10.
    const base::Point corners[4] = {
        m.transformPoint({rect.left(), rect.top()}), m.transformPoint({rect.right(), rect.top()}),
        m.transformPoint({rect.left(), rect.bottom()}), m.transformPoint({rect.right(), rect.bottom()})};
    double minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const base::Point& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

base::Point DisplayObject::localToGlobal(const base::Point& local) const
{
    return getTransformationMatrix(nullptr).transformPoint(local);
}

base::Point DisplayObject::globalToLocal(const base::Point& global) const
{
    // Needs an invertible path, so no scale between here and the top may be 0.
    return getTransformationMatrix(nullptr).inverted().transformPoint(global);
}

DisplayObject* DisplayObject::hitTest(const base::Point&, bool)
{
    return nullptr;
}

DisplayObject* DisplayObject::hitTestLocalRect(const base::Point& local, bool forTouch, const base::Rectangle& rect)
{
    // The flags count for touch tests only; other callers can still find a hidden object.
    if (forTouch && (!_visible || !_touchable)) return nullptr;
    return rect.contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose)
{
    // The parent does the disposing as part of the removal, so it is done here only for an object
    // without one.
    if (_parent)
        _parent->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

void DisplayObject::dispose()
{
    removeEventListeners();
}

void DisplayObject::render(render::RenderSupport&, double) {}

events::EventDispatcher* DisplayObject::bubbleParent() const
{
    // Bubbling climbs the parent link, so an event meant to reach the ancestors has to be sent
    // while the child is still attached.
    return _parent;
}

}  // namespace platform::display
