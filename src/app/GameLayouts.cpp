/*
 * Checks that the layout files hold the elements the screens look up, by building each layout and
 * examining the result. all() is the table of expectations. checkAll() takes each layout from the
 * file manager, parses it, builds it into a throwaway sprite and passes the resulting controls,
 * keyed by name, to checkTree(), which compares them with the table through kindOf(). The first
 * failure ends the run as an exception, so later layouts are not looked at.
 */
#include "app/GameLayouts.h"

#include "core/assets/fileManager/IFile.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/UIImage.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "platform/display/Sprite.h"
#include "setting/AssetsHelper.h"

#include <pugixml.hpp>

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace app {

using core::ui::guiSystem::Control;
using setting::AssetsHelper;

namespace {

using Kind = GameLayouts::Kind;
using Element = GameLayouts::Element;

// Names must match the layout file exactly. For btn_close_selector being somewhere in the layout
// is not enough: it has to sit directly in blank_selection. The word list has a button of the same
// name, expected there under main.
const std::vector<Element> GAME_SCREEN_ELEMENTS = {{"user_score_board", Kind::Image},
                                                   {"opponent_score_board", Kind::Image},
                                                   {"user_subscore_board", Kind::Image},
                                                   {"btn_options", Kind::Button},
                                                   {"grid_container", Kind::Group},
                                                   {"bag_container", Kind::Group},
                                                   {"btn_exchange", Kind::Button},
                                                   {"btn_submit", Kind::Button},
                                                   {"btn_recall", Kind::Button},
                                                   {"btn_wordlist", Kind::Button},
                                                   {"bag_exchange_container", Kind::Image},
                                                   {"bag_icon", Kind::Image},
                                                   {"blank_selection", Kind::Group},
                                                   {"btn_close_selector", Kind::Button, "blank_selection"}};

// The first two help pages copy the game screen; the third dims it.
const std::vector<Element> HELP_ELEMENTS = {{"fading_container", Kind::Group},     {"bag_container", Kind::Group},
                                            {"btn_exchange", Kind::Button},        {"btn_submit", Kind::Button},
                                            {"btn_recall", Kind::Button},          {"btn_wordlist", Kind::Button},
                                            {"user_score_board", Kind::Image},     {"user_subscore_board", Kind::Image},
                                            {"opponent_score_board", Kind::Image}, {"bag_icon", Kind::Image}};

// Shared by two dialog layouts, so an entry added here becomes required in both files.
const std::vector<Element> DIALOG_ELEMENTS = {
    {"back", Kind::Group}, {"yes", Kind::Button}, {"no", Kind::Button}, {"ok", Kind::Button}};

}  // namespace

const std::vector<GameLayouts::Layout>& GameLayouts::all()
{
    // Built on the first call, with copies of the lists above, and kept until the program ends, so
    // the returned reference stays valid.
    static const std::vector<Layout> layouts = {
        {AssetsHelper::GUI_GAMEPANEL_XML, GAME_SCREEN_ELEMENTS},
        {AssetsHelper::GUI_HELP_1_XML, HELP_ELEMENTS},
        {AssetsHelper::GUI_HELP_2_XML, HELP_ELEMENTS},
        {AssetsHelper::GUI_HELP_3_XML, {{"fading_container", Kind::Group}}},
        {AssetsHelper::GUI_INTROPANEL_XML,
         {{"back", Kind::Group},
          {"easy", Kind::Button},
          {"medium", Kind::Button},
          {"hard", Kind::Button},
          {"playsolo", Kind::Button}}},
        {AssetsHelper::GUI_GAME_END_XML,
         {{"back", Kind::Group},
          {"ok", Kind::Button},
          {"user_icon", Kind::Image},
          {"opponent_icon_container", Kind::Image},
          {"medal", Kind::Image},
          {"win_logo", Kind::Image},
          {"lose", Kind::Image},
          {"game_over", Kind::Image}}},
        {AssetsHelper::GUI_DEFAULT_DIALOG_XML, DIALOG_ELEMENTS},
        {AssetsHelper::GUI_DIALOG_OPPONENT_IS_THINKING_XML, DIALOG_ELEMENTS},
        {AssetsHelper::GUI_OPTIONS_XML,
         {{"back", Kind::Group},
          {"quit", Kind::Button},
          {"help", Kind::Button},
          {"sound", Kind::Button},
          {"close", Kind::Button}}},
        {AssetsHelper::GUI_WORD_LIST_XML,
         {{"main", Kind::Group},
          {"back", Kind::Group},
          {"input_container", Kind::Group},
          {"btn_backspace", Kind::Button},
          {"symbols_container", Kind::Group},
          {"btn_close_selector", Kind::Button, "main"}}},
    };
    return layouts;
}

GameLayouts::Kind GameLayouts::kindOf(const Control& control)
{
    if (dynamic_cast<const core::ui::guiSystem::button::UIButton*>(&control)) return Kind::Button;
    if (dynamic_cast<const core::ui::guiSystem::UIImage*>(&control)) return Kind::Image;
    // The two casts above also accept subclasses, but a group must be exactly a Control.
    // Everything passed in is a Control, so a cast here would turn each remaining kind of element
    // into a group and Other would never be returned.
    return typeid(control) == typeid(Control) ? Kind::Group : Kind::Other;
}

std::string GameLayouts::kindName(Kind kind)
{
    // The article is part of each name, to fit sentences such as "has 'yes' as an image, not a
    // button". With no default case, a compiler can warn when an enumerator is left out.
    switch (kind) {
    case Kind::Group: return "a group";
    case Kind::Image: return "an image";
    case Kind::Button: return "a button";
    case Kind::Other: break;
    }
    return "another kind of element";
}

void GameLayouts::checkTree(const Layout& layout, const ControlTree& tree)
{
    const std::string path = AssetsHelper::getGUIConfigPath(layout.file);
    for (const Element& element : layout.elements) {
        const auto found = tree.find(element.name);
        // A name may be in the tree with a null control; that counts as missing too, which keeps
        // the dereference below valid.
        if (found == tree.end() || !found->second)
            throw std::runtime_error("The layout " + path + " has no element '" + element.name + "' (" +
                                     kindName(element.kind) + ")");
        const Kind kind = kindOf(*found->second);
        // None of the lists asks for Kind::Other, so an element of that kind fails here whatever
        // was expected of it.
        if (kind != element.kind)
            throw std::runtime_error("The layout " + path + " has '" + element.name + "' as " + kindName(kind) +
                                     ", not " + kindName(element.kind));
        if (element.parent.empty()) continue;
        // The lookup by name does not tell where an element sits, so the parent is asked for it as
        // a child. With blank_selection absent, or btn_close_selector placed elsewhere, the same
        // "outside" message results.
        const auto parent = tree.find(element.parent);
        if (parent == tree.end() || !parent->second || !parent->second->getChildControl(element.name))
            throw std::runtime_error("The layout " + path + " has '" + element.name + "' outside '" + element.parent +
                                     "'");
    }
}

void GameLayouts::checkAll(const core::assets::fileManager::IFileManager& files,
                           core::ui::guiSystem::IGuiBuilder& builder, double scaleFactor)
{
    for (const Layout& layout : all()) {
        const std::string path = AssetsHelper::getGUIConfigPath(layout.file);
        const auto file = files.getFile(path);
        const auto* xml = file ? file->contentAs<std::string>() : nullptr;
        // Covers both a path the file manager does not know and a file that has no string content.
        if (!xml) throw std::runtime_error("The layout " + path + " was not loaded");
        pugi::xml_document document;
        // The length is passed, so the text needs no terminator, and load_buffer parses a copy of
        // its own, leaving the file manager's text as it was.
        const pugi::xml_parse_result parsed = document.load_buffer(xml->data(), xml->size());
        if (!parsed) throw std::runtime_error("The layout " + path + " is not XML: " + parsed.description());
        const auto scratch = std::make_shared<platform::display::Sprite>();
        // Disposes the sprite on every way out of this pass, the throws below included. Locals are
        // destroyed in reverse order: the tree goes first, then the sprite is disposed, and
        // scratch gives up its reference last.
        const struct Disposal {
            platform::display::Sprite& sprite;
            ~Disposal() { sprite.dispose(); }
        } disposal{*scratch};
        ControlTree tree;
        // Only the building is wrapped. checkTree() already names the file in its messages, and
        // inside this block they would read as build failures.
        try {
            builder.buildUI(document, *scratch, tree, scaleFactor);
        } catch (const std::exception& e) {
            throw std::runtime_error("The layout " + path + " cannot be built: " + e.what());
        }
        checkTree(layout, tree);
    }
}

}  // namespace app
