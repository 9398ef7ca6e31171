/*
 * Starts application contexts with the assets module and checks what it publishes: a file manager
 * and a resource manager found by interface, and the root path and assets version taken from the
 * parameters. The root path belongs to one context's file manager, while the version is shared by
 * the whole process and outlives the context that set it. The tests therefore rely on the version
 * being put back to "0.0" before another test reads it.
 */
#include "core/assets/AssetsModule.h"

#include "core/ApplicationContext.h"
#include "core/assets/AssetsVersion.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/common/logger/ErrorLog.h"

#include <gtest/gtest.h>

using core::assets::AssetsModule;
using core::assets::AssetsVersion;
using core::assets::fileManager::IFileManager;
using core::assets::resourceManager::IResourceManager;

namespace {

std::shared_ptr<core::modules::ModuleParameters> paramsWith(const std::string& baseUrl, const std::string& version)
{
    auto params = std::make_shared<core::modules::ModuleParameters>();
    params->set(AssetsModule::PARAM_BASE_URL, baseUrl);
    params->set(AssetsModule::ASSETS_VERSION, version);
    return params;
}

}  // namespace

TEST(AssetsModule, PublishesItsManagersWithTheRootPathAndVersionItWasGiven)
{
    core::ApplicationContext context;
    context.addModule(std::make_shared<AssetsModule>());
    context.initialize(paramsWith("/game/", "2.5"));

    // Holding this shared pointer keeps the manager usable after the context is destroyed, which
    // the registry check below needs.
    auto files = context.getRealization<IFileManager>();
    ASSERT_NE(files, nullptr);
    ASSERT_NE(context.getRealization<IResourceManager>(), nullptr);
    EXPECT_EQ(files->rootPath(), "/game/");
    EXPECT_EQ(AssetsVersion::version(), "2.5");
    auto file = files->createFileFromFileInfo(files->createFileInfo("assets/config/settings.txt"));
    EXPECT_EQ(file->path(), "/game/assets/config/settings.txt");

    auto module = context.getModule(AssetsModule::MODULE_NAME);
    EXPECT_EQ(module->getModuleInfo()->getVersion(), "1.0.7 dev");
    EXPECT_TRUE(module->getModuleInfo()->getDependencies().empty());
    EXPECT_EQ(module->getInterfaces(),
              (std::vector<std::string>{AssetsModule::INTERFACE_FILE_MANAGER, AssetsModule::INTERFACE_RESOURCE_MANAGER,
                                        AssetsModule::INTERFACE_TEXTURE_MANAGER}));

    std::vector<std::string> reports;
    // The callback is shared state and captures `reports` by reference, so it is cleared before an
    // assertion can end the test and leave it pointing at a dead vector.
    core::common::logger::ErrorLog::callback = [&](const std::string& text) { reports.push_back(text); };
    EXPECT_FALSE(module->getRealization("core::assets::IOther").has_value());
    core::common::logger::ErrorLog::callback = nullptr;
    ASSERT_EQ(reports.size(), 1u);
    // Searching backwards from position 0 matches at the start alone, so the text after this
    // prefix may vary.
    EXPECT_EQ(reports[0].rfind("interface not registred", 0), 0u);

    context.destroy();
    EXPECT_EQ(files->getFile("assets/config/settings.txt"), nullptr) << "destroy drops the registry";

    // An empty version leaves the one in force; put the default back for the other tests.
    core::ApplicationContext second;
    second.addModule(std::make_shared<AssetsModule>());
    second.initialize(paramsWith("", ""));
    EXPECT_EQ(AssetsVersion::version(), "2.5");
    core::ApplicationContext third;
    third.addModule(std::make_shared<AssetsModule>());
    third.initialize(paramsWith("", "0.0"));
    EXPECT_EQ(AssetsVersion::version(), "0.0");
}

TEST(AssetsModule, WithoutParametersTheRootPathIsEmpty)
{
    core::ApplicationContext context;
    context.addModule(std::make_shared<AssetsModule>());
    // Neither key is set here, unlike the empty strings passed above. The version read below is
    // the default or the value the previous test put back.
    context.initialize(std::make_shared<core::modules::ModuleParameters>());
    auto files = context.getRealization<IFileManager>();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->rootPath(), "");
    EXPECT_EQ(AssetsVersion::version(), "0.0");
}
