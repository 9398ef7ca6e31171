#include "core/ui/guiSystem/GuiBuilder.h"
#include "platform/display/Sprite.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>

// Without a texture service every image and texture button fails; groups, texts and the
// structure around them are what gets exercised.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    core::ui::guiSystem::GuiBuilder builder(nullptr);
    auto root = std::make_shared<platform::display::Sprite>();
    core::ui::guiSystem::IGuiBuilder::ControlTree tree;
    try {
        builder.buildUI(doc, *root, tree, size % 2 ? 3 : 1);
    } catch (const std::exception&) {}
    return 0;
}
