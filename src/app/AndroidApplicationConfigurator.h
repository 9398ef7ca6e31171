#pragma once

#include "app/BaseApplicationConfigurator.h"
#include "core/panels/panelManager/PanelClass.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus
namespace ui::adrequester {
class IAdRequester;
}  // namespace ui::adrequester

namespace app {

// Adds the eight screens, registered by name before the modules are declared, and, once the
// modules have started, the ad requester and the view. Build it with create().
class AndroidApplicationConfigurator : public BaseApplicationConfigurator {
public:
    using Screen = std::pair<std::string, core::panels::panelManager::PanelClass>;

    explicit AndroidApplicationConfigurator(ActionList actions = {});

    // Built and set up, the two steps in one.
    template <typename T = AndroidApplicationConfigurator, typename... Args>
    static std::shared_ptr<T> create(Args&&... args)
    {
        auto configurator = std::make_shared<T>(std::forward<Args>(args)...);
        configurator->initialize();
        return configurator;
    }

    // The screens by name, in registration order.
    static std::vector<Screen> screens();

    void initialize() override;
    void init(core::IApplicationContext& context) override;

protected:
    virtual std::shared_ptr<ui::adrequester::IAdRequester>
    createAdRequester(std::shared_ptr<core::eventbus::IVelEventBus> bus);
};

}  // namespace app
