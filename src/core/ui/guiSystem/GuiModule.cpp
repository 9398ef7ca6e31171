/*
 * Offers the GUI builder to the application as a module. initialize() creates the builder and
 * applies an optional scale factor, getRealization() hands it out by interface name, and destroy()
 * gives up the module's share of it.
 */
#include "core/ui/guiSystem/GuiModule.h"

#include "core/Realization.h"
#include "core/modules/ModuleParameters.h"
#include "core/ui/guiSystem/GuiModuleInfo.h"

#include <charconv>

namespace core::ui::guiSystem {

namespace {

// The parameter as a number, given as one or as text; 0 when absent or unreadable.
double scaleFactorOf(const modules::ModuleParameters& params)
{
    if (const double* value = params.get<double>(GuiModule::SCALE_FACTOR_PARAM)) return *value;
    if (const int* value = params.get<int>(GuiModule::SCALE_FACTOR_PARAM)) return *value;
    if (const std::string* text = params.get<std::string>(GuiModule::SCALE_FACTOR_PARAM)) {
        double value = 0;
        // Reads the leading number, so "1.5x" gives 1.5; on failure from_chars leaves value at 0.
        std::from_chars(text->data(), text->data() + text->size(), value);
        return value;
    }
    return 0;
}

}  // namespace

GuiModule::GuiModule()
{
    _interfaces.push_back(INTERFACE_GUI_BUILDER);
    _info = std::make_shared<GuiModuleInfo>();
}

void GuiModule::initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params)
{
    BaseModule::initialize(context, params);
    // The builder keeps a plain pointer to the context, so the context has to outlive it.
    _guiBuilder = std::make_shared<GuiBuilder>(&context);
    // A result of 0 stands for no usable parameter and leaves the builder's default of 1.
    if (params)
        if (const double scale = scaleFactorOf(*params); scale != 0) _guiBuilder->setCurrentScaleFactor(scale);
    handleModuleInitialization();
}

std::any GuiModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName != INTERFACE_GUI_BUILDER) return {};
    return makeRealization<IGuiBuilder>(_guiBuilder);
}

void GuiModule::destroy()
{
    BaseModule::destroy();
    _guiBuilder.reset();
}

}  // namespace core::ui::guiSystem
