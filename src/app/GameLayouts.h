#pragma once

#include "core/ui/guiSystem/IGuiBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager
namespace core::ui::guiSystem {
class Control;
}  // namespace core::ui::guiSystem

namespace app {

// The ten layouts the screens build, each with the elements its screen looks up and the kind it
// takes each for. A layout that lacks one leaves its screen without a button or a frame, so the
// start-up checks them all before any screen opens.
class GameLayouts {
public:
    enum class Kind { Group, Image, Button, Other };

    struct Element {
        Element(std::string elementName, Kind elementKind, std::string parentName = "")
            : name(std::move(elementName)), kind(elementKind), parent(std::move(parentName))
        {}

        std::string name;
        Kind kind;
        std::string parent;  // when set, the element must be a direct child of this one
    };
    struct Layout {
        std::string file;  // "gui/<name>.xml", as the screen names it
        std::vector<Element> elements;
    };
    using ControlTree = core::ui::guiSystem::IGuiBuilder::ControlTree;

    static const std::vector<Layout>& all();
    static Kind kindOf(const core::ui::guiSystem::Control& control);
    static std::string kindName(Kind kind);

    // Throws std::runtime_error naming the file and the first element that is missing, of
    // another kind or in another place.
    static void checkTree(const Layout& layout, const ControlTree& tree);
    // Each layout as loaded by the file manager, parsed and built with the builder at the scale
    // into a scratch sprite, then checked. Throws std::runtime_error naming the file and what is
    // wrong with it.
    static void checkAll(const core::assets::fileManager::IFileManager& files,
                         core::ui::guiSystem::IGuiBuilder& builder, double scaleFactor);
};

}  // namespace app
