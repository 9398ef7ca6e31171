#pragma once

#include "core/panels/Panel.h"
#include "core/ui/guiSystem/IGuiBuilder.h"

#include <memory>
#include <string>

namespace core::analytic {
class IAnalyticManager;
}  // namespace core::analytic
namespace core::app {
class IApplicationView;
}  // namespace core::app
namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus
namespace core::localization {
class ILocalizationManager;
}  // namespace core::localization
namespace core::sounds::soundManager {
class ISoundManager;
}  // namespace core::sounds::soundManager
namespace core::ui::components::textfield {
class VelTextField;
}  // namespace core::ui::components::textfield
namespace core::ui::guiSystem::button {
class UIButton;
}  // namespace core::ui::guiSystem::button
namespace ui::adrequester {
class IAdRequester;
}  // namespace ui::adrequester

namespace ui::panel {

// The base of every screen of the game: its services, a black dim overlay over the whole
// device screen that keeps touches from the screens below (the game's only modality), the
// click sound and the 0.2 s fade. Screens build their content inside the call that opens
// them, so only the hide fade is ever seen.
class BasePanel : public core::panels::Panel {
public:
    static constexpr double FADE_ALPHA = 0.6;
    static constexpr uint32_t FADE_COLOR = 0xFF000000;
    // The design area, used when no view is served (tests).
    static constexpr double DESIGN_WIDTH = 682;
    static constexpr double DESIGN_HEIGHT = 1024;

    BasePanel(core::IApplicationContext* context, bool useFading = true);
    ~BasePanel() override;

    void dispose() override;

protected:
    virtual void createFading();
    void removeFading();
    void playButtonClickSound();
    TransitionPtr createHideTransition() override;
    TransitionPtr createShowTransition() override;

    using ControlTree = core::ui::guiSystem::IGuiBuilder::ControlTree;
    using TextFieldPtr = std::shared_ptr<core::ui::components::textfield::VelTextField>;

    // The view's scale factor (1 or 3); 1 when no view is served.
    double scaleFactor() const;
    // The text of a key, empty when there is none.
    std::string text(const std::string& key) const;
    // Builds the layout file (a name such as "gui/Dialog.xml") into this screen at the view's
    // scale. Throws when the file was not loaded or cannot be built.
    void buildLayout(const std::string& guiFile, ControlTree& tree);
    // The button of that name in the tree, or null.
    static std::shared_ptr<core::ui::guiSystem::button::UIButton> buttonIn(const ControlTree& tree,
                                                                           const std::string& name);
    // A label centred in a box of the button's width and heightShare of its height, top
    // shares down; inside the button's contents so that it moves with the pressed look;
    // touches go through it.
    TextFieldPtr addButtonLabel(core::ui::guiSystem::button::UIButton& button, const std::string& label,
                                const std::string& font, double size, double top = 0, double heightShare = 1);

    std::shared_ptr<core::analytic::IAnalyticManager> _anm;
    std::shared_ptr<core::eventbus::IVelEventBus> _bus;
    std::shared_ptr<platform::display::DisplayObject> _fading;
    std::shared_ptr<core::localization::ILocalizationManager> _lm;
    std::shared_ptr<core::sounds::soundManager::ISoundManager> _sm;
    bool _useFading;
    std::shared_ptr<ui::adrequester::IAdRequester> _adRequester;
    std::shared_ptr<core::app::IApplicationView> _view;
};

}  // namespace ui::panel
