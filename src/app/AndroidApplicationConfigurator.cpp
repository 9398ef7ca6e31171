/*
 * Fills the application context in two phases. initialize() registers the screen classes by name
 * before the base class queues its modules; init() needs a context that can already hand out the
 * event bus and the texture and sound managers, and publishes the objects built on them. The ad
 * requester and the gameplay view factory are given the same bus.
 */
#include "app/AndroidApplicationConfigurator.h"

#include "app/ScreenClasses.h"
#include "core/IApplicationContext.h"
#include "core/app/Application.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "game/gameplay/controller/GameplayViewFactory.h"
#include "platform/ads/AdNetwork.h"
#include "platform/runtime/Runtime.h"
#include "setting/GameConstants.h"
#include "ui/adrequester/InterstitialAdRequester.h"

namespace app {

AndroidApplicationConfigurator::AndroidApplicationConfigurator(ActionList actions)
    : BaseApplicationConfigurator(std::move(actions))
{}

std::vector<AndroidApplicationConfigurator::Screen> AndroidApplicationConfigurator::screens()
{
    return ScreenClasses::all();
}

void AndroidApplicationConfigurator::initialize()
{
    for (auto& [name, screen] : screens()) addRealizationWithStringKey(name, screen);
    BaseApplicationConfigurator::initialize();
}

// The screens read the view, and the controller its view factory, through the context: both are
// published after the ad requester.
void AndroidApplicationConfigurator::init(core::IApplicationContext& context)
{
    auto bus = context.getRealization<core::eventbus::IVelEventBus>();
    addRealization<ui::adrequester::IAdRequester>(createAdRequester(bus));
    const auto& view = core::app::Application::view();
    // The factory needs the view's scale factor, so without a view init() ends here, with the ad
    // requester as the one object it has published.
    if (!view) return;
    addRealization<core::app::IApplicationView>(view);
    // Declared as the interface because addRealization(views) names no type and takes it from the
    // argument; with auto it would be the concrete factory class.
    std::shared_ptr<game::gameplay::controller::IGameplayViewFactory> views =
        std::make_shared<game::gameplay::controller::GameplayViewFactory>(
            context.getRealization<core::assets::textureManager::ITextureManager>(),
            context.getRealization<core::sounds::soundManager::ISoundManager>(), bus, view->scaleFactor());
    addRealization(views);
}

std::shared_ptr<ui::adrequester::IAdRequester>
AndroidApplicationConfigurator::createAdRequester(std::shared_ptr<core::eventbus::IVelEventBus> bus)
{
    auto* runtime = platform::runtime::Runtime::current();
    // The requester runs on the runtime's clock, so without a current runtime the start ends here.
    if (!runtime) throw std::runtime_error("the ad requester needs the frame pump's clock");
    return std::make_shared<ui::adrequester::InterstitialAdRequester>(std::move(bus), runtime->clock(),
                                                                      std::make_shared<platform::ads::AdNetwork>(),
                                                                      setting::GameConstants::AD_PUBLISHER_ID);
}

}  // namespace app
