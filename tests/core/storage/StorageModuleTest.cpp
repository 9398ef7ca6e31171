/*
 * Starts a StorageModule inside a real ApplicationContext and checks which storage manager it
 * publishes. The start helper adds the module, initializes the context with the parameters and
 * returns both; a test then asks the context for IStorageManager, uses it and destroys the
 * context. A bare LocalStore on the same folder shows whether values reached a file.
 */
#include "core/storage/StorageModule.h"
#include "core/ApplicationContext.h"
#include "platform/storage/LocalStore.h"
#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

using core::storage::IStorageManager;
using core::storage::StorageModule;
using platform::storage::LocalStore;

namespace {

// Keeps the module beside the context so that a test can still question it after the context is
// destroyed.
struct Started {
    std::shared_ptr<StorageModule> module;
    std::shared_ptr<core::ApplicationContext> context = std::make_shared<core::ApplicationContext>();
};

Started start(const std::filesystem::path& folder, std::shared_ptr<core::modules::ModuleParameters> params)
{
    Started started;
    started.module = std::make_shared<StorageModule>([folder](const std::string& name, const std::string& path) {
        return std::make_shared<LocalStore>(name, path, folder);
    });
    // The module has to be in the context before initialize, which is where the parameters are
    // handed over.
    started.context->addModule(started.module);
    started.context->initialize(std::move(params));
    return started;
}

}  // namespace

TEST(StorageModule, PublishesTheStoreNamedByItsParameters)
{
    support::storage::TempFolder folder;
    support::base::TraceLines quiet;
    auto params = std::make_shared<core::modules::ModuleParameters>();
    params->set(StorageModule::PARAM_STORE_NAME, "velmora.tavvix");
    {
        auto started = start(folder.path(), params);
        auto storage = started.context->getRealization<IStorageManager>();
        ASSERT_NE(storage, nullptr);
        storage->saveData("velmora.tavvix.sound_mute", 1);
        EXPECT_EQ(started.module->getModuleInfo()->getName(), "StorageModule");
        EXPECT_EQ(started.module->getModuleInfo()->getVersion(), "1.0.0 stable");
        EXPECT_TRUE(started.module->getModuleInfo()->getDependencies().empty());
        EXPECT_FALSE(started.module->getRealization("other").has_value());
        started.context->destroy();
        // Destroying the context withdraws the manager: the same interface that was available
        // before now yields nothing.
        EXPECT_FALSE(started.module->getRealization(StorageModule::INTERFACE_STORAGE_MANAGER).has_value());
    }
    EXPECT_EQ(LocalStore("velmora.tavvix", "/", folder.path()).get("velmora.tavvix.sound_mute"), 1);

    // The same parameter object is used again, so the store name stays and only the path is added.
    // Reading back with that path shows that it reaches the opener.
    params->set(StorageModule::PARAM_PATH, "/saves");
    auto inFolder = start(folder.path(), params);
    inFolder.context->getRealization<IStorageManager>()->saveData("k", "v");
    EXPECT_EQ(LocalStore("velmora.tavvix", "/saves", folder.path()).get("k"), "v");
    inFolder.context->destroy();
}

TEST(StorageModule, WithoutAStoreNameItKeepsValuesInMemory)
{
    support::storage::TempFolder folder;
    support::base::TraceLines log;
    // With no store name given, the module still publishes a working manager, and the empty folder
    // shows that no file was made.
    auto started = start(folder.path(), std::make_shared<core::modules::ModuleParameters>());
    auto storage = started.context->getRealization<IStorageManager>();
    ASSERT_NE(storage, nullptr);
    storage->saveData("k", 1);
    EXPECT_EQ(storage->loadData("k"), 1);
    EXPECT_TRUE(log.contains("kept in memory only"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    started.context->destroy();
}
