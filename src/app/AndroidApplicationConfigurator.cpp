#include "app/AndroidApplicationConfigurator.h"

#include "app/NoAdRequester.h"
#include "core/IApplicationContext.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/panels/Panel.h"

namespace app {

using core::panels::panelManager::PanelClass;

AndroidApplicationConfigurator::AndroidApplicationConfigurator(ActionList actions)
    : BaseApplicationConfigurator(std::move(actions))
{}

std::vector<AndroidApplicationConfigurator::Screen> AndroidApplicationConfigurator::screens()
{
    const PanelClass blank = PanelClass::of<core::panels::Panel>();
    return {{"panel.game", blank},    {"panel.intro", blank},
            {"panel.help", blank},    {"panel.exitConfirmation", blank},
            {"panel.gameend", blank}, {"panel.wordlist", blank},
            {"panel.options", blank}, {"panel.areyousurequit", blank}};
}

void AndroidApplicationConfigurator::initialize()
{
    for (auto& [name, screen] : screens()) addRealizationWithStringKey(name, screen);
    BaseApplicationConfigurator::initialize();
}

void AndroidApplicationConfigurator::init(core::IApplicationContext& context)
{
    addRealization<ui::adrequester::IAdRequester>(
        createAdRequester(context.getRealization<core::eventbus::IVelEventBus>()));
}

std::shared_ptr<ui::adrequester::IAdRequester>
AndroidApplicationConfigurator::createAdRequester(std::shared_ptr<core::eventbus::IVelEventBus>)
{
    return std::make_shared<NoAdRequester>();
}

}  // namespace app
