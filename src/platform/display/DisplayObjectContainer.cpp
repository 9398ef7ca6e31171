/*
 * Owns a node's children in one ordered vector and pairs it with the plain parent link in each
 * child. Adding detaches the child from its old parent, inserts it and then announces it, while
 * removing announces first and detaches afterwards, so both events can bubble through this
 * container. Drawing walks the vector upwards and hit testing downwards, which makes the topmost
 * child win a touch. Listeners run in the middle of these steps and may change the tree, so
 * objects are held by shared pointers while events go out.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Stage.h"
#include "platform/render/RenderSupport.h"

#include <algorithm>
#include <stdexcept>

namespace platform::display {

using events::Event;

namespace {

void broadcastType(DisplayObject& object, const std::string& type)
{
    Event event(type);
    // A container passes the event on to its whole subtree; a leaf has only itself to tell.
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
        container->broadcastEvent(event);
    else
        object.dispatchEvent(event);
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer()
{
    // A child can outlive its container through another shared pointer, and its plain parent link
    // would then dangle.
    for (auto& child : _children) child->_parent = nullptr;
}

void DisplayObjectContainer::checkIndex(int index, int size) const
{
    if (index < 0 || index >= size) throw std::out_of_range("Invalid child index " + std::to_string(index));
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const
{
    checkIndex(index, numChildren());
    return _children[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const
{
    // Looks at direct children only; when names repeat, the lowest index wins.
    for (const auto& child : _children)
        if (child->name() == name) return child.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const
{
    auto it = std::find_if(_children.begin(), _children.end(), [&](const Ptr& c) { return c.get() == child; });
    return it == _children.end() ? -1 : int(it - _children.begin());
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const
{
    for (; object; object = object->parent())
        if (object == this) return true;
    return false;
}

DisplayObject* DisplayObjectContainer::addChild(Ptr child)
{
    // A child already here is part of the count, so among 3 children its top index is 2, while a
    // new child goes in at 3. A null child falls through to the throw in addChildAt().
    int index = child && child->parent() == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), index);
}

DisplayObject* DisplayObjectContainer::addChildAt(Ptr child, int index)
{
    if (!child) throw std::invalid_argument("A null object cannot be added as a child");
    // contains() is also true for the container itself. A cycle would make the walks up the parent
    // links endless.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this))
        throw std::invalid_argument("An object cannot be added as a child to itself or one of its children");

    DisplayObject* raw = child.get();
    // A child that is already here only changes its place, and no added events are sent.
    if (raw->_parent == this) {
        setChildIndex(raw, index);
        return raw;
    }
    if (index < 0 || index > numChildren()) throw std::out_of_range("Invalid child index " + std::to_string(index));

    // Comes after the checks, so a rejected call leaves the child with its old parent. The
    // parameter keeps the child alive once that parent lets go.
    raw->removeFromParent();
    _children.insert(_children.begin() + index, child);
    raw->_parent = this;
    raw->dispatchEventWith(Event::ADDED, true);
    // The stage is looked up after the ADDED listeners have run, as they may have changed the
    // tree.
    if (stage()) broadcastType(*raw, Event::ADDED_TO_STAGE);
    return raw;
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose)
{
    int index = getChildIndex(child);
    return index < 0 ? nullptr : removeChildAt(index, dispose);
}

DisplayObjectContainer::Ptr DisplayObjectContainer::removeChildAt(int index, bool dispose)
{
    checkIndex(index, numChildren());
    Ptr child = _children[index];            // keeps it alive through its own events
    if (child->_beingRemoved) return child;  // a listener of its removal asked again
    child->_beingRemoved = true;
    // Sent while the parent link is still set, so that it bubbles to this container and its
    // ancestors.
    child->dispatchEventWith(Event::REMOVED, true);
    const bool wasOnStage = stage() != nullptr;
    if (wasOnStage) broadcastType(*child, Event::REMOVED_FROM_STAGE);
    // A listener may have moved the child already.
    index = getChildIndex(child.get());
    if (index >= 0) {
        _children.erase(_children.begin() + index);
        child->_parent = nullptr;
    }
    child->_beingRemoved = false;
    // Disposing drops the child's listeners, so it waits until the removal events have been heard.
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose)
{
    if (endIndex < 0 || endIndex >= numChildren()) endIndex = numChildren() - 1;
    // Later children slide down into the gap, so the same index is removed each time: with 5
    // children, 1 to 3 means three removals at index 1. The second condition ends the loop if
    // listeners have shortened the list.
    for (int i = beginIndex; i <= endIndex && beginIndex < numChildren(); ++i) removeChildAt(beginIndex, dispose);
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index)
{
    int old = getChildIndex(child);
    if (old < 0) throw std::invalid_argument("Not a child of this container");
    checkIndex(index, numChildren());
    Ptr keep = _children[old];
    _children.erase(_children.begin() + old);
    // The index counts places after the child was taken out: moving A to 2 in A, B, C gives B, C,
    // A. The local pointer keeps ownership between erase and insert.
    _children.insert(_children.begin() + index, std::move(keep));
}

base::Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace)
{
    if (_children.empty()) return {};
    base::Rectangle result = _children.front()->getBounds(targetSpace);
    // Invisible children count towards the bounds too.
    for (size_t i = 1; i < _children.size(); ++i) result = result.unionWith(_children[i]->getBounds(targetSpace));
    return result;
}

DisplayObject* DisplayObjectContainer::hitTest(const base::Point& local, bool forTouch)
{
    if (forTouch && (!visible() || !touchable())) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = _children[i].get();
        if (child->scaleX() == 0 || child->scaleY() == 0)
            continue;  // squashed flat: it covers nothing, and its matrix has no inverse
        // The inverse takes the point one level down: for a child at x 100 with scale 2, 120
        // becomes 10.
        base::Point inChild = child->transformationMatrix().inverted().transformPoint(local);
        if (DisplayObject* hit = child->hitTest(inChild, forTouch)) return hit;
    }
    // The container itself is not a hit; only its content can be.
    return nullptr;
}

void DisplayObjectContainer::dispose()
{
    // Walks a copy, so a child that changes the list while being disposed does not upset the loop.
    // The children stay attached.
    for (auto& child : std::vector<Ptr>(_children)) child->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::render(render::RenderSupport& support, double parentAlpha)
{
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    const double alphaHere = parentAlpha * alpha();
    for (const auto& child : _children) {
        if (!child->hasVisibleArea()) continue;
        // Each child's matrix is undone after it is drawn, so the next one starts again from this
        // container's space.
        support.pushMatrix();
        support.prependMatrix(child->transformationMatrix());
        child->render(support, alphaHere);
        support.popMatrix();
    }
}

void DisplayObjectContainer::broadcastEvent(Event& event)
{
    // Collect first: listeners may change the tree. Children are held so none dies mid-way.
    std::vector<Ptr> descendants;
    for (const auto& child : _children) descendants.push_back(child);
    // The vector grows while it is walked, level by level, so this goes by index; iterators would
    // become invalid.
    for (size_t i = 0; i < descendants.size(); ++i)
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(descendants[i].get()))
            for (const auto& child : container->_children) descendants.push_back(child);
    // Keeps this container alive should a listener drop its last owner. For an object not held by
    // a shared pointer, lock() gives null instead of throwing.
    Ptr self = weak_from_this().lock();
    dispatchEvent(event);
    for (const auto& target : descendants) target->dispatchEvent(event);
}

}  // namespace platform::display
