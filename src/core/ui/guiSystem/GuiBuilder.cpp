/*
 * Turns one layout of an XML document into a tree of controls. buildUI() picks the layout by name
 * and checks its depth, then buildChildren() and buildElement() call each other down the XML,
 * adding each control to its parent and to the name dictionary before going into its children. The
 * scale factor is shared state that the build methods read while they place things, so it is set
 * before the walk starts. localizeUI() is a separate pass over a finished tree that replaces texts
 * by control name.
 */
#include "core/ui/guiSystem/GuiBuilder.h"

#include "core/IApplicationContext.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/localization/ILocalizationManager.h"
#include "core/ui/guiSystem/Control.h"
#include "core/ui/guiSystem/UIImage.h"
#include "core/ui/guiSystem/UIText.h"
#include "core/ui/guiSystem/button/UIButton.h"
#include "core/ui/guiSystem/button/UICustomButton.h"
#include "platform/base/Trace.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace core::ui::guiSystem {

namespace {

using platform::display::DisplayObjectContainer;

// The whole part, toward zero, as the layouts' int() did.
double cut(double value)
{
    // NaN and infinity become 0, which also keeps NaN away from the clamp and cast in whole().
    return std::isfinite(value) ? std::trunc(value) : 0;
}

// A layout number cut and held to the range of the type it ends in.
template <typename T>
T whole(double value)
{
    // Clamped before the cast because converting an out-of-range double to an integer is
    // undefined. For uint32_t, -5 gives 0; for int, 3000000000 gives 2147483647.
    return static_cast<T>(std::clamp(cut(value), static_cast<double>(std::numeric_limits<T>::min()),
                                     static_cast<double>(std::numeric_limits<T>::max())));
}

std::string text(const pugi::xml_node& element, const char* name)
{
    // pugixml gives an empty string for an absent attribute, so callers that must tell absent from
    // empty use has().
    return element.attribute(name).value();
}

bool has(const pugi::xml_node& element, const char* name)
{
    return static_cast<bool>(element.attribute(name));
}

// An absent attribute gives the fallback; one that is not a number too, with a warning.
double number(const pugi::xml_node& element, const char* name, double fallback)
{
    const pugi::xml_attribute attr = element.attribute(name);
    if (!attr) return fallback;
    std::string_view value = attr.value();
    double result = 0;
    bool ok = false;
    // std::from_chars takes no "0x" prefix, so it is skipped by hand: "0xFF8000" is parsed from
    // its third character and gives 16744448.
    if (value.starts_with("0x") || value.starts_with("0X")) {
        unsigned long hex = 0;
        const auto [end, error] = std::from_chars(value.data() + 2, value.data() + value.size(), hex, 16);
        ok = error == std::errc() && end == value.data() + value.size() && value.size() > 2;
        result = static_cast<double>(hex);
    } else {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
        // The whole text has to be used up, so "12px" is refused rather than read as 12. The
        // finite test is needed because from_chars also accepts "inf" and "nan".
        ok = error == std::errc() && end == value.data() + value.size() && std::isfinite(result);
    }
    if (ok) return result;
    platform::base::traceLine("Warning :: GuiBuilder: " + std::string(element.name()) + " '" + text(element, "name") +
                              "' has " + name + "=\"" + std::string(value) + "\", which is not a number");
    return fallback;
}

UITextFormat textFormat(const pugi::xml_node& element)
{
    // Width and height are still in design units here; buildText() sets the scaled size on the
    // field afterwards.
    return UITextFormat(whole<int>(number(element, "width", 0)), whole<int>(number(element, "height", 0)),
                        text(element, "text"), text(element, "font"), number(element, "size", 0),
                        whole<uint32_t>(number(element, "color", 0)), text(element, "align"), false);
}

// Finds whether elements under the walked node nest deeper than the builder goes; pugixml walks
// without recursion, the builder does not.
class DepthCheck : public pugi::xml_tree_walker {
public:
    bool tooDeep = false;

    bool for_each(pugi::xml_node& node) override
    {
        // pugixml counts the walked node's direct children as depth 0, so 64 levels (0 to 63) pass
        // and an element on the 65th stops the walk. Returning false ends the traversal, which
        // keeps tooDeep at true.
        tooDeep = node.type() == pugi::node_element && depth() >= GuiBuilder::MAX_DEPTH;
        return !tooDeep;
    }
};

}  // namespace

GuiBuilder::GuiBuilder(IApplicationContext* context,
                       std::shared_ptr<assets::textureManager::ITextureManager> textureManager,
                       std::shared_ptr<localization::ILocalizationManager> localizationManager)
    : _context(context),
      _textureManager(std::move(textureManager)),
      _localizationManager(std::move(localizationManager))
{
    // A service passed in wins over the context's. With neither, the pointer stays null, which
    // region() and localizeUI() allow for.
    if (!_textureManager && _context)
        _textureManager = _context->getRealization<assets::textureManager::ITextureManager>();
    if (!_localizationManager && _context)
        _localizationManager = _context->getRealization<localization::ILocalizationManager>();
}

void GuiBuilder::localizeUI(DisplayObjectContainer& root)
{
    for (int i = 0; i < root.numChildren(); ++i) {
        auto* child = dynamic_cast<DisplayObjectContainer*>(root.getChildAt(i));
        if (!child) continue;
        auto* button = dynamic_cast<button::UIButton*>(child);
        auto* label = dynamic_cast<UIText*>(child);
        if ((button || label) && _localizationManager) {
            // The control's name is the key of its text. A missing or empty translation leaves the
            // text from the layout standing.
            const auto text = _localizationManager->getString(child->name());
            if (text && !text->empty()) {
                if (button)
                    button->setText(*text);
                else
                    label->setText(*text);
            }
        }
        // Goes on below any container, labelled or not, so texts nested in groups are reached too.
        // The root itself is not translated.
        localizeUI(*child);
    }
}

IGuiBuilder::ControlTree& GuiBuilder::buildUI(const pugi::xml_node& layoutXML, DisplayObjectContainer& root,
                                              ControlTree& treeDictionary, double scaleFactor)
{
    // Replaces a factor set earlier through setCurrentScaleFactor() and stays in force after the
    // call, even when nothing gets built.
    _currentScaleFactor = scaleFactor;
    pugi::xml_node ui = layoutXML;
    // Given a whole document, the first element is taken, which steps over a declaration or
    // comments ahead of the root.
    if (ui.type() == pugi::node_document)
        ui = ui.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!ui) return treeDictionary;
    if (std::string_view(ui.name()) != "ui")
        throw std::invalid_argument("Wrong XML format for GUI Builder. Root element of XML should be named 'ui' ");
    const pugi::xml_node layout = ui.find_child_by_attribute("layout", "layoutName", _currentLayoutName.c_str());
    // An unknown layout name is no error: the dictionary comes back as it was.
    if (!layout) return treeDictionary;
    DepthCheck check;
    pugi::xml_node walked = layout;
    walked.traverse(check);
    if (check.tooDeep)
        throw std::invalid_argument("GuiBuilder: the layout nests deeper than " + std::to_string(MAX_DEPTH) +
                                    " elements");
    buildChildren(layout, root, treeDictionary);
    return treeDictionary;
}

void GuiBuilder::buildChildren(const pugi::xml_node& element, DisplayObjectContainer& parent, ControlTree& tree)
{
    // No offset is passed on: a nested element is placed relative to its parent control, which has
    // already taken the offset in. Text and comment nodes are skipped.
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) buildElement(child, parent, tree);
}

void GuiBuilder::buildElement(const pugi::xml_node& element, DisplayObjectContainer& parent, ControlTree& tree,
                              double dx, double dy)
{
    const std::string_view kind = element.name();
    std::shared_ptr<Control> control;
    bool nests = true;
    if (kind == "uiElement") {
        // The same tag serves two purposes: with a texture it is an image, without one a group
        // that just holds other elements.
        control = !text(element, "texture").empty() ? buildImage(element, dx, dy) : buildGroup(element, dx, dy);
    } else if (kind == "textField") {
        control = buildText(element, dx, dy);
    } else if (kind == "uiButton") {
        // The attribute must be present and empty to select a button drawn from state elements; a
        // button with no upSprite at all goes the texture way.
        const bool custom = has(element, "upSprite") && text(element, "upSprite").empty();
        control = custom ? buildCustomButton(element, dx, dy) : buildTextureButton(element, dx, dy);
        // A button's child elements are not controls to add under it; buildCustomButton() reads
        // the state elements itself.
        nests = false;
    } else {
        // An unknown tag is dropped with everything inside it.
        return;
    }
    parent.addChild(control);
    // Names are not checked for duplicates: a later control takes over the entry, while the
    // earlier one stays on the display list.
    tree[control->name()] = control;
    if (nests) buildChildren(element, *control, tree);
}

double GuiBuilder::place(double value) const
{
    // For example, 10.7 becomes 10 at scale 1, but 16.05 at scale 1.5.
    return _currentScaleFactor == 1 ? cut(value) : value * _currentScaleFactor;
}

GuiBuilder::TexturePtr GuiBuilder::region(const std::string& name) const
{
    return _textureManager ? _textureManager->getTextureInAtlas(name) : nullptr;
}

std::shared_ptr<Control> GuiBuilder::buildImage(const pugi::xml_node& element, double dx, double dy)
{
    const std::string name = text(element, "texture");
    TexturePtr texture = region(name);
    // Throws in the middle of the build, so elements added before this one stay in the parent and
    // the dictionary.
    if (!texture) throw std::invalid_argument("GuiBuilder: no atlas region named '" + name + "'");
    auto image =
        std::make_shared<UIImage>(text(element, "name"), _context, std::make_shared<platform::display::Image>(texture));
    const double s = _currentScaleFactor;
    // A negative size mirrors the image towards smaller coordinates.
    if (has(element, "width")) image->setWidth(number(element, "width", 0) * s);
    // Set only when written, like the width: the fallback of 0 would flatten an image that is
    // meant to keep its own size.
    if (has(element, "height")) image->setHeight(number(element, "height", 0) * s);
    image->setPosition(place(number(element, "x", 0) + dx), place(number(element, "y", 0) + dy));
    image->setRotation(number(element, "rotation", 0));
    return image;
}

std::shared_ptr<Control> GuiBuilder::buildGroup(const pugi::xml_node& element, double dx, double dy)
{
    auto group = std::make_shared<Control>(text(element, "name"), _context);
    // The group's own scale is not multiplied by the scale factor, because its children already
    // get scaled positions and sizes; doing both would scale them twice.
    group->setScaleX(number(element, "scaleX", 1));
    group->setScaleY(number(element, "scaleY", 1));
    group->setPosition(place(number(element, "x", 0) + dx), place(number(element, "y", 0) + dy));
    group->setRotation(number(element, "rotation", 0));
    return group;
}

std::shared_ptr<Control> GuiBuilder::buildText(const pugi::xml_node& element, double dx, double dy)
{
    auto control = std::make_shared<UIText>(text(element, "name"), textFormat(element), _context);
    const double s = _currentScaleFactor;
    const double x = number(element, "x", 0) + dx, y = number(element, "y", 0) + dy;
    const double w = number(element, "width", 0), h = number(element, "height", 0);
    // Only a rotation written as 0 comes here; an absent one takes the other branch. This branch
    // puts the control's origin at the box's centre and cuts that point: x = 10 and width 25 at
    // scale 1 give 22, from 22.5. The other branch cuts the corner instead and gives 10.
    if (has(element, "rotation") && number(element, "rotation", 0) == 0) {
        control->setPosition(cut((x + w / 2) * s), cut((y + h / 2) * s));
    } else {
        // Rotated about the box's top left corner.
        control->setPivotX(-w * s / 2);
        control->setPivotY(-h * s / 2);
        control->setPosition(cut(x * s), cut(y * s));
        control->setRotation(number(element, "rotation", 0));
    }
    const auto& field = control->textfield();
    field->setFieldSize(w * s, h * s);
    // Puts the field's pivot in the middle of its scaled box. The two branches above count on
    // this, as both work with half the width and height.
    field->setPivotX(w * s / 2);
    field->setPivotY(h * s / 2);
    return control;
}

std::shared_ptr<Control> GuiBuilder::buildTextureButton(const pugi::xml_node& element, double dx, double dy)
{
    const std::string up = text(element, "upSprite");
    TexturePtr down, hover;
    // A state that repeats another sprite gets no texture of its own: down is compared with up,
    // and hover with down. With up "a", down "a" and hover "b", only hover is looked up beyond the
    // up sprite.
    if (has(element, "downSprite") && text(element, "downSprite") != up) down = region(text(element, "downSprite"));
    if (has(element, "hoverSprite") && text(element, "hoverSprite") != text(element, "downSprite"))
        hover = region(text(element, "hoverSprite"));
    auto button = std::make_shared<button::UIButton>(text(element, "name"), _context, region(up), down,
                                                     textFormat(element), nullptr, hover);
    const double s = _currentScaleFactor;
    // Cut at any scale, unlike place(): x = 10.5 at scale 1.5 gives 15, not 15.75.
    button->setPosition(cut((number(element, "x", 0) + dx) * s), cut((number(element, "y", 0) + dy) * s));
    button->setRotation(number(element, "rotation", 0));
    return button;
}

std::shared_ptr<Control> GuiBuilder::buildCustomButton(const pugi::xml_node& element, double dx, double dy)
{
    ControlTree stateTree;  // the states' own names stay out of the returned tree
    // Builds one state into a sprite of its own, or gives null when the button has no such
    // element. It captures by reference, so it must not outlive this call.
    auto look = [&](const char* stateName) -> button::UICustomButton::LookPtr {
        const pugi::xml_node state = element.child(stateName);
        if (!state) return nullptr;
        auto sprite = std::make_shared<platform::display::Sprite>();
        // The state's offset goes to its direct children and not to the sprite, and is added
        // before scaling: a state at x = 5 with an image at x = 10 puts the image at 30 at scale
        // 2.
        const double sx = number(state, "x", 0), sy = number(state, "y", 0);
        for (const pugi::xml_node child : state.children())
            if (child.type() == pugi::node_element) buildElement(child, *sprite, stateTree, sx, sy);
        return sprite;
    };
    // Elements in a state run through buildElement() again, so a state may hold further buttons;
    // the depth check in buildUI() has counted these levels too.
    auto up = look("upState");
    auto down = look("downState");
    auto hover = look("hoverState");
    auto button = std::make_shared<button::UICustomButton>(text(element, "name"), _context, up, text(element, "text"),
                                                           down, hover);
    const double s = _currentScaleFactor;
    button->setPosition(cut((number(element, "x", 0) + dx) * s), cut((number(element, "y", 0) + dy) * s));
    button->setRotation(number(element, "rotation", 0));
    return button;
}

}  // namespace core::ui::guiSystem
