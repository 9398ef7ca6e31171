/*
 * Runs the localization module inside a real application context, together with the pool manager,
 * the event bus and an assets module that reads from a temporary folder. A test first writes
 * locale files into the folder, then starts the context and pumps the loop until the context
 * reports that it is initialized. Loading goes on during the pumping, so results are read only
 * afterwards: the manager through its interface, problems through the trace log, the bus and the
 * context's list of modules with errors.
 */
#include "core/localization/LocalizationModule.h"
#include "core/ApplicationContext.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/eventbus/EventBusModule.h"
#include "core/localization/LocalizationError.h"
#include "core/modules/BaseModuleInfo.h"
#include "core/modules/events/ApplicationContextEvent.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "platform/net/UrlLoaderEvents.h"
#include "support/base/TraceLines.h"
#include "support/net/NetPumping.h"
#include "support/net/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

using core::localization::ILocalizationManager;
using core::localization::LocalizationError;
using core::localization::LocalizationModule;
using platform::events::Event;

namespace {

namespace fm = core::assets::fileManager;
namespace rm = core::assets::resourceManager;

// The file and resource managers over a folder, under the assets module's name.
class FolderAssetsModule : public core::modules::BaseModule {
public:
    explicit FolderAssetsModule(const std::string& root)
    {
        // The module info carries the name under which other modules can depend on this one.
        _info = std::make_shared<core::modules::BaseModuleInfo>("AssetsModule", "test");
        addInterface<fm::IFileManager>();
        addInterface<rm::IResourceManager>();
        _files = std::make_shared<fm::FileManager>();
        _files->initialize();
        _files->setRootPath(root);
        // Both managers work on the same file manager, so the root path set above also applies to
        // resources.
        _resources = std::make_shared<rm::ResourceManager>(_files);
        _resources->initialize();
    }
    // There is nothing left to load, as the constructor has built both managers, so the module
    // reports itself initialized at once.
    void initialize(core::IApplicationContext&, std::shared_ptr<core::modules::ModuleParameters>) override
    {
        handleModuleInitialization();
    }
    // Answers for the two interfaces announced in the constructor and returns an empty any for
    // other names. An interface added there needs a branch here too.
    std::any getRealization(const std::string& name) const override
    {
        if (name == platform::base::qualifiedName<fm::IFileManager>())
            return core::makeRealization<fm::IFileManager>(_files);
        if (name == platform::base::qualifiedName<rm::IResourceManager>())
            return core::makeRealization<rm::IResourceManager>(_resources);
        return {};
    }

private:
    std::shared_ptr<fm::FileManager> _files;
    std::shared_ptr<rm::ResourceManager> _resources;
};

// The argument is pasted in as markup, so callers pass whole text elements, not plain strings.
std::string localeFile(const std::string& texts)
{
    return "<Localization><Texts>" + texts + "</Texts></Localization>";
}

// Used both as the base URL parameter and as the prefix for written files, so the module looks
// where the tests put them.
const std::string BASE = "assetsPlatformSpecific/";

// The modules the localization module needs, then it, over the folder; starts them.
void startModules(core::ApplicationContext& context, const std::string& root, const std::string& locale)
{
    context.addModule(std::make_shared<core::poolmanager::PoolManagerModule>());
    context.addModule(std::make_shared<core::eventbus::EventBusModule>());
    context.addModule(std::make_shared<FolderAssetsModule>(root));
    context.addModule(std::make_shared<LocalizationModule>());
    auto params = std::make_shared<core::modules::ModuleParameters>();
    // The module needs both parameters; the last test shows the error raised for each when it is
    // absent.
    params->set(LocalizationModule::PARAM_BASE_URL, BASE);
    params->set(LocalizationModule::PARAM_LOCALE, locale);
    context.initialize(params);
}
// "only_english" is left out of the French file, which lets a test see fallback for a single key.
const std::string ENGLISH = localeFile(R"(<text key="ok">Ok</text><text key="only_english">English</text>)");
const std::string FRENCH = localeFile(R"(<text key="ok">D'accord</text>)");

class LocalizationModuleTest : public ::testing::Test {
protected:
    LocalizationModuleTest()
    {
        // Registered before anything starts, so the event cannot fire unnoticed.
        context->addEventListener(core::modules::events::ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED,
                                  [this](Event&) { contextReady = true; });
    }
    // The listener captures this fixture, so the context is shut down while the members are still
    // alive.
    ~LocalizationModuleTest() override { context->destroy(); }

    void write(const std::string& path, const std::string& text) { folder.write(BASE + path, text); }

    // Starts the context with the locale and pumps until it is ready.
    void start(const std::string& locale)
    {
        startModules(*context, folder.path(), locale);
        // Recorded before pumping, to tell a context that was ready immediately from one that had
        // to wait for files.
        startedAtOnce = contextReady;
        // The result of the wait is not checked here, which is why the tests assert contextReady
        // before they touch the manager.
        support::net::pumpUntil([this] { return contextReady; });
    }
    std::shared_ptr<ILocalizationManager> manager() const { return context->getRealization<ILocalizationManager>(); }

    support::net::TempDir folder;
    support::base::TraceLines log;
    std::shared_ptr<core::ApplicationContext> context = std::make_shared<core::ApplicationContext>();
    bool contextReady = false;
    bool startedAtOnce = false;
};

}  // namespace

// Neither a fallbacks file nor an en-EN file exists. Both absences are logged, but the English
// texts are enough for the module to start without an error.
TEST_F(LocalizationModuleTest, ALocaleWithoutAFileFallsBackToEnglishAndReportsOnlyThen)
{
    write("data/locale/en-US/localization.xml", ENGLISH);
    start("en-EN");
    EXPECT_FALSE(startedAtOnce);
    ASSERT_TRUE(contextReady);
    EXPECT_EQ(manager()->currentLanguage(), "en-US");
    EXPECT_EQ(manager()->getString("ok"), "Ok");
    EXPECT_TRUE(log.contains("localization,Can't load fallbacks xml file"));
    EXPECT_TRUE(log.contains("Can't find locale file"));
    EXPECT_TRUE(context->getModulesInitializedWithErrors().empty());
}

TEST_F(LocalizationModuleTest, TheFallbacksFileChoosesAnotherRegionOfTheLanguage)
{
    write("data/locale/en-US/localization.xml", ENGLISH);
    write("data/locale/fr-FR/localization.xml", FRENCH);
    // Maps the language prefix to a locale that has a file: fr-CA has none, its prefix is fr, so
    // fr-FR is loaded.
    write("data/locale/fallbacks.xml", R"(<fallbacks><fallback prefix="fr" locale="fr-FR"/></fallbacks>)");
    start("fr-CA");
    ASSERT_TRUE(contextReady);
    EXPECT_EQ(manager()->currentLanguage(), "fr-FR");
    EXPECT_EQ(manager()->getString("ok"), "D'accord");
    // The French file lacks this key, so English must have been loaded as well.
    EXPECT_EQ(manager()->getString("only_english"), "English");
}

TEST_F(LocalizationModuleTest, AFallbackToAnythingButALocaleIsIgnored)
{
    write("data/locale/en-US/localization.xml", ENGLISH);
    // The value would lead out of the locale folder if it became part of a path. It does not have
    // the form of a locale, so it is dropped with a log line and English is used.
    write("data/locale/fallbacks.xml", R"(<fallbacks><fallback prefix="fr" locale="../../../etc"/></fallbacks>)");
    start("fr-CA");
    ASSERT_TRUE(contextReady);
    EXPECT_EQ(manager()->currentLanguage(), "en-US");
    EXPECT_TRUE(log.contains("Ignoring fallback"));
}

TEST_F(LocalizationModuleTest, WithoutReadableEnglishTextsTheModuleReportsWithErrorsAndNothingEnds)
{
    // The first round has no English file at all, the second has one whose elements are never
    // closed. Both must end in the same error, and the context must still become ready.
    for (const std::optional<std::string>& english :
         {std::optional<std::string>(), std::optional<std::string>("<Localization><Texts>")}) {
        support::net::TempDir other;
        if (english) other.write(BASE + "data/locale/en-US/localization.xml", *english);
        auto failing = std::make_shared<core::ApplicationContext>();
        bool ready = false;
        failing->addEventListener(core::modules::events::ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED,
                                  [&ready](Event&) { ready = true; });
        std::optional<std::string> busError;
        startModules(*failing, other.path(), "en-US");
        // The listener can be added this late because the load finishes only while the loop is
        // pumped below; the bus itself is available only once the modules have been started.
        failing->getRealization<core::eventbus::IVelEventBus>()->addEventListener(
            Event::ERROR, [&busError](Event& event) { busError = event.data<platform::net::ErrorData>()->text; },
            platform::eventbus::Topic("localization_manager"));
        ASSERT_TRUE(support::net::pumpUntil([&] { return ready; }));
        EXPECT_EQ(busError, "Localization file error");
        EXPECT_TRUE(log.contains("4: Log :  Localization file error"));
        const auto withErrors = failing->getModulesInitializedWithErrors();
        ASSERT_EQ(withErrors.size(), 1u);
        // The list hands out module interfaces, while the error text is read from the base class.
        const auto* module = dynamic_cast<core::modules::BaseModule*>(withErrors.front().get());
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->getModuleInfo()->getName(), LocalizationModule::MODULE_NAME);
        EXPECT_EQ(module->initializationError(),
                  "Localization file error: " + BASE + "data/locale/en-US/localization.xml");
        // The listeners hold references to variables of this round, so the context is shut down
        // before those go out of scope.
        failing->destroy();
    }
}

TEST_F(LocalizationModuleTest, RefusesToStartWithoutItsParameters)
{
    core::ApplicationContext bare;
    auto params = std::make_shared<core::modules::ModuleParameters>();
    // The cases build on each other through the shared parameters: the first runs with none set,
    // the second adds the base URL and so gets as far as the missing locale.
    const std::pair<std::string, std::string> cases[] = {
        {"", "There is not default app location defined!"},
        {LocalizationModule::PARAM_BASE_URL, "There are not supported locales defined!"},
    };
    for (const auto& [given, message] : cases) {
        if (!given.empty()) params->set(given, BASE);
        try {
            // The context holds no modules, so the parameters must be checked before any other
            // module is asked for.
            LocalizationModule().initialize(bare, params);
            ADD_FAILURE() << message;
        } catch (const LocalizationError& error) {
            EXPECT_EQ(error.message(), message);
        }
    }
}
