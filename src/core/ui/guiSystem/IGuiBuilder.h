#pragma once

#include <map>
#include <memory>
#include <string>

#include <pugixml.hpp>

namespace platform::display {
class DisplayObjectContainer;
}  // namespace platform::display

namespace core::ui::guiSystem {

class Control;

// Builds a layout file's current layout into named controls.
class IGuiBuilder {
public:
    using ControlTree = std::map<std::string, std::shared_ptr<Control>>;

    virtual ~IGuiBuilder() = default;

    // Gives every button and text control under root the localised text keyed by its name.
    virtual void localizeUI(platform::display::DisplayObjectContainer& root) = 0;

    // Builds into root at the scale factor and enters every built element in tree, which it
    // returns. A null document leaves everything as it was. Throws when the root is not "ui" or
    // an element cannot be built; what was built before stays in root and tree.
    virtual ControlTree& buildUI(const pugi::xml_node& layoutXML, platform::display::DisplayObjectContainer& root,
                                 ControlTree& treeDictionary, double scaleFactor = 1) = 0;
    virtual void setCurrentLayoutName(const std::string& layoutName) = 0;
    virtual void setCurrentScaleFactor(double scaleFactor) = 0;

    ControlTree buildUI(const pugi::xml_node& layoutXML, platform::display::DisplayObjectContainer& root,
                        double scaleFactor = 1)
    {
        ControlTree tree;
        buildUI(layoutXML, root, tree, scaleFactor);
        return tree;
    }
};

}  // namespace core::ui::guiSystem
