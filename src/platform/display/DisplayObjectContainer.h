#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace platform::display {

// A display object with children, drawn and hit-tested in index order (the last on top).
class DisplayObjectContainer : public DisplayObject {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    int numChildren() const { return int(_children.size()); }
    // Throw std::out_of_range for an index outside the children.
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(const std::string& name) const;
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    // Itself or one of its descendants.
    bool contains(const DisplayObject* object) const;

    // Adding a child again moves it on top. Throws std::invalid_argument for a null child or
    // when the child is this container or one of its ancestors.
    DisplayObject* addChild(Ptr child);
    DisplayObject* addChildAt(Ptr child, int index);
    // The removed child, or null when it was not a child.
    Ptr removeChild(DisplayObject* child, bool dispose = false);
    Ptr removeChildAt(int index, bool dispose = false);
    // From beginIndex up to and including endIndex; -1 means the last child.
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);
    void setChildIndex(DisplayObject* child, int index);

    base::Rectangle getBounds(const DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const base::Point& local, bool forTouch = false) override;
    void dispose() override;
    void render(render::RenderSupport& support, double parentAlpha) override;

    // Sends the event to this object and every descendant, each without bubbling.
    void broadcastEvent(events::Event& event);

private:
    void checkIndex(int index, int size) const;

    std::vector<Ptr> _children;
};

}  // namespace platform::display
