/*
 * Ties the GUI builder to the module life cycle: initialize receives the context and parameters,
 * and getRealization answers by interface name with a std::any.
 */
#pragma once

#include "core/modules/BaseModule.h"
#include "core/ui/guiSystem/GuiBuilder.h"

namespace core::ui::guiSystem {

// Publishes the layout builder as IGuiBuilder; reports within initialize.
class GuiModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "GUI MODULE";
    static inline const std::string SCALE_FACTOR_PARAM = "gui.scalefactor";
    // Derived from the type itself, so no hand-written interface name has to be kept in step with
    // it.
    static inline const std::string INTERFACE_GUI_BUILDER = platform::base::qualifiedName<IGuiBuilder>();

    GuiModule();

    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    std::shared_ptr<GuiBuilder> _guiBuilder;
};

}  // namespace core::ui::guiSystem
