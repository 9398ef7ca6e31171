/*
 * Supplies the framework's start-up with the game's own application, configurator and view. The
 * constructor appends the texture and dictionary actions to the inherited list, and
 * createApplicationConfigurator() later hands that list over, so additions have to be made before
 * it runs.
 */
#include "app/AndroidApplicationStarter.h"

#include "app/AndroidApplication.h"
#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationView.h"
#include "app/LoadTextureAction.h"
#include "app/ParseDictionaryAction.h"

namespace app {

AndroidApplicationStarter::AndroidApplicationStarter()
{
    _preloaderActions.push_back(std::make_shared<LoadTextureAction>());
    _preloaderActions.push_back(std::make_shared<ParseDictionaryAction>());
}

std::unique_ptr<core::app::Application> AndroidApplicationStarter::createApplication()
{
    return std::make_unique<AndroidApplication>();
}

std::shared_ptr<core::app::IApplicationConfigurator> AndroidApplicationStarter::createApplicationConfigurator()
{
    // create() also runs initialize(), so the configurator is returned with its screens and
    // modules already declared.
    return AndroidApplicationConfigurator::create(_preloaderActions);
}

std::shared_ptr<core::app::IApplicationView> AndroidApplicationStarter::createApplicationView(int minWidth,
                                                                                              int minHeight)
{
    return std::make_shared<AndroidApplicationView>(minWidth, minHeight);
}

}  // namespace app
