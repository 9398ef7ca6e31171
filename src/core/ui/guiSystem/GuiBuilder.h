#pragma once

#include "core/ui/guiSystem/IGuiBuilder.h"

#include <memory>
#include <string>

namespace core {
class IApplicationContext;
}  // namespace core
namespace platform::textures {
class Texture;
}  // namespace platform::textures

namespace core::assets::textureManager {
class ITextureManager;
}  // namespace core::assets::textureManager
namespace core::localization {
class ILocalizationManager;
}  // namespace core::localization

namespace core::ui::guiSystem {

// Layout XML: a "ui" root whose "layout" children carry a layoutName; the elements of the
// current layout become images, groups, texts and buttons. Positions and sizes are written in
// design units and multiplied by the scale factor.
class GuiBuilder : public IGuiBuilder {
public:
    // Elements inside each other in one layout; the game's go a few deep. A deeper layout fails
    // the build before anything is built.
    static constexpr int MAX_DEPTH = 64;

    // The texture and localisation services come from the context unless given.
    explicit GuiBuilder(IApplicationContext* context,
                        std::shared_ptr<assets::textureManager::ITextureManager> textureManager = nullptr,
                        std::shared_ptr<localization::ILocalizationManager> localizationManager = nullptr);

    void localizeUI(platform::display::DisplayObjectContainer& root) override;
    using IGuiBuilder::buildUI;
    ControlTree& buildUI(const pugi::xml_node& layoutXML, platform::display::DisplayObjectContainer& root,
                         ControlTree& treeDictionary, double scaleFactor = 1) override;
    void setCurrentLayoutName(const std::string& layoutName) override { _currentLayoutName = layoutName; }
    void setCurrentScaleFactor(double scaleFactor) override { _currentScaleFactor = scaleFactor; }

    const std::string& currentLayoutName() const { return _currentLayoutName; }
    double currentScaleFactor() const { return _currentScaleFactor; }

private:
    using TexturePtr = std::shared_ptr<platform::textures::Texture>;

    // (dx, dy) is added to the element's own x and y before scaling: a custom button's state offset.
    void buildElement(const pugi::xml_node& element, platform::display::DisplayObjectContainer& parent,
                      ControlTree& tree, double dx = 0, double dy = 0);
    void buildChildren(const pugi::xml_node& element, platform::display::DisplayObjectContainer& parent,
                       ControlTree& tree);
    std::shared_ptr<Control> buildImage(const pugi::xml_node& element, double dx, double dy);
    std::shared_ptr<Control> buildGroup(const pugi::xml_node& element, double dx, double dy);
    std::shared_ptr<Control> buildText(const pugi::xml_node& element, double dx, double dy);
    std::shared_ptr<Control> buildTextureButton(const pugi::xml_node& element, double dx, double dy);
    std::shared_ptr<Control> buildCustomButton(const pugi::xml_node& element, double dx, double dy);
    // x (or y) at scale 1 cut to a whole number, else scaled with its fraction.
    double place(double value) const;
    TexturePtr region(const std::string& name) const;

    IApplicationContext* _context;
    std::shared_ptr<assets::textureManager::ITextureManager> _textureManager;
    std::shared_ptr<localization::ILocalizationManager> _localizationManager;
    std::string _currentLayoutName = "default";
    double _currentScaleFactor = 1;
};

}  // namespace core::ui::guiSystem
