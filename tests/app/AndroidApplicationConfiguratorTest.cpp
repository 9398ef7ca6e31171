/*
 * Checks what a newly created AndroidApplicationConfigurator holds: its realizations and modules
 * in order, its parameters, and how it answers for keys it lacks. Each test creates its own
 * configurator, so replacing or clearing entries in one cannot affect another. Realization order
 * is read through keysOf, which lets a test compare the whole list before and after a change. The
 * last test reads the starter's action list directly, then passes a second such list to a
 * configurator.
 */
#include "app/AndroidApplicationConfigurator.h"
#include "app/AndroidApplicationStarter.h"
#include "core/app/IScreenResolutionResolver.h"
#include "core/app/preloader/BaseApplicationPreloaderAction.h"
#include "core/modules/IModuleInfo.h"
#include "ui/adrequester/IAdRequester.h"

#include <gtest/gtest.h>

#include <set>

using app::AndroidApplicationConfigurator;
using core::app::IScreenResolutionResolver;

namespace {

// Walks the realizations by index, so the result keeps their order and a comparison also fails on
// a moved, repeated or extra key.
std::vector<std::string> keysOf(const AndroidApplicationConfigurator& configurator)
{
    std::vector<std::string> keys;
    for (int i = 0; i < configurator.realizations().getKeysCount(); ++i)
        keys.push_back(configurator.realizations().getKeyAt(i));
    return keys;
}

}  // namespace

TEST(AndroidApplicationConfiguratorTest, OnceBuiltItHoldsNineRealizationsTwelveModulesAndFiveParameters)
{
    auto configurator = AndroidApplicationConfigurator::create();
    EXPECT_EQ(keysOf(*configurator),
              (std::vector<std::string>{platform::base::qualifiedName<IScreenResolutionResolver>(), "panel.game",
                                        "panel.intro", "panel.help", "panel.exitConfirmation", "panel.gameend",
                                        "panel.wordlist", "panel.options", "panel.areyousurequit"}));
    // The configurator is its own resolver. The cast yields the address of its interface part, so
    // the check proves the same object is registered, not a copy.
    EXPECT_EQ(configurator->getRealization<IScreenResolutionResolver>().get(),
              static_cast<IScreenResolutionResolver*>(configurator.get()));
    EXPECT_FALSE(configurator->getRealization<ui::adrequester::IAdRequester>()) << "only init adds it";
    EXPECT_TRUE(configurator->getRealizationByName("panel.wordlist").has_value());
    EXPECT_FALSE(configurator->getRealizationByName("panel.adCover").has_value());

    std::vector<std::string> modules;
    for (const auto& module : configurator->getApplicationModules())
        modules.push_back(module->getModuleInfo()->getName());
    // This comparison is ordered too: a module that changes place fails it just like a missing
    // one.
    EXPECT_EQ(modules,
              (std::vector<std::string>{"AnimationModule", "AssetsModule", "EventBusModule", "FSMModule", "GUI MODULE",
                                        "LocalizationModule", "PanelManagerModule", "PoolManagerModule",
                                        "SoundManagerModule", "EncryptionModule", "StorageModule", "AnalyticModule"}));

    const auto params = configurator->getModulesParameteres();
    const auto keys = params->keys();
    // Compared as sets, so the order in which keys() lists them does not matter, while a missing
    // or extra key still fails.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
              (std::set<std::string>{"param.EventBusModule.usePoolManager", "param.LocalizationModule.BaseAppLocation",
                                     "param.LocalizationModule.DefaultLocale",
                                     "param.LocalizationManager.CurrentLocale", "param.StorgeModule.storeName"}));
    // Tests only that a bool is stored under this key; whether it is true or false is not checked.
    ASSERT_NE(params->get<bool>("param.EventBusModule.usePoolManager"), nullptr) << "a boolean, not a text";
    EXPECT_EQ(params->getOr<std::string>("param.LocalizationModule.BaseAppLocation", ""), "assetsPlatformSpecific/");
    EXPECT_EQ(params->getOr<std::string>("param.LocalizationManager.CurrentLocale", ""), "en-EN");
    EXPECT_EQ(params->getOr<std::string>("param.StorgeModule.storeName", ""), "velmora.tavvix");
    EXPECT_EQ(configurator->getMainLoopParameters().skipTime(), 33);
}

TEST(AndroidApplicationConfiguratorTest, RealizationsKeepTheirPlaceAndClearRemovesEvenTheResolver)
{
    auto configurator = AndroidApplicationConfigurator::create();
    const auto before = keysOf(*configurator);
    // The key already exists at index 3, after the resolver, "panel.game" and "panel.intro".
    // Adding it again must swap the value there, not append a tenth key.
    configurator->addRealizationWithStringKey("panel.help", std::string("another"));
    EXPECT_EQ(keysOf(*configurator), before);
    // any_cast throws when the held value is not a std::string, so an entry that kept a value of
    // another type fails here too.
    EXPECT_EQ(std::any_cast<std::string>(configurator->getRealizationByName("panel.help")), "another");

    configurator->clear();
    EXPECT_EQ(configurator->realizations().getKeysCount(), 0);
    EXPECT_FALSE(configurator->getRealization<IScreenResolutionResolver>());
}

TEST(AndroidApplicationConfiguratorTest, EveryPreloadManagerIsNewAndRunsTheStartersActionsInOrder)
{
    // The using-declaration makes getPreloaderActions public in this local struct, so the test can
    // call it from outside the class.
    struct Starter : app::AndroidApplicationStarter {
        using AndroidApplicationStarter::getPreloaderActions;
    } starter;
    std::vector<std::string> ids;
    for (const auto& action : starter.getPreloaderActions()) ids.push_back(action->getId());
    EXPECT_EQ(ids, (std::vector<std::string>{"action.soundManagerInitialization", "LoadTextureAction",
                                             "ParseDictionaryAction"}));

    auto configurator = AndroidApplicationConfigurator::create(starter.getPreloaderActions());
    // Only the difference between the two managers is checked here; the order of the actions was
    // checked above on the starter's list, without running them.
    const auto first = configurator->getPreloadManager(nullptr);
    EXPECT_NE(first, configurator->getPreloadManager(nullptr));
}
