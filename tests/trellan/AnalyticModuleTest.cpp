/*
 * Starts the analytic module inside an application context and checks what the start leaves
 * behind: the module's state, the published manager, the user id and the reported errors. The
 * fixture makes a scheduler on a manual clock current and collects the ErrorLog messages; a test
 * then fills the parameters and starts the module through startedState. The client behind Events
 * is static, so it has to be forgotten between tests.
 */
#include "trellan/AnalyticModule.h"

#include "core/ApplicationContext.h"
#include "core/common/logger/ErrorLog.h"
#include "core/modules/ModuleState.h"
#include "platform/runtime/Scheduler.h"
#include "support/storage/TempFolder.h"
#include "trellan/analytics/sdk/Events.h"

#include <gtest/gtest.h>

namespace {

using core::common::logger::ErrorLog;
using core::modules::ModuleParameters;
using core::modules::ModuleState;
using trellan::AnalyticModule;
using trellan::analytics::sdk::Events;

// Overrides createManager alone, so the module starts as usual but its manager works in the folder
// given here.
class TempModule : public AnalyticModule {
public:
    explicit TempModule(std::filesystem::path storage) : _storage(std::move(storage)) {}

protected:
    std::shared_ptr<trellan::AnalyticManager> createManager() override
    {
        return std::make_shared<trellan::AnalyticManager>(_storage);
    }

private:
    std::filesystem::path _storage;
};

class AnalyticModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::runtime::Scheduler::setCurrent(&scheduler);
        ErrorLog::callback = [this](const std::string& message) { errors.push_back(message); };
    }
    void TearDown() override
    {
        // The callback captures the fixture and must not outlive it. Events is forgotten while its
        // scheduler is still the current one.
        ErrorLog::callback = nullptr;
        Events::forget();
        platform::runtime::Scheduler::setCurrent(nullptr);
    }
    // The module has to be added before the context is initialized. The state is read straight
    // after, with no timer fired in between.
    int startedState(const std::shared_ptr<ModuleParameters>& params)
    {
        context.addModule(module);
        context.initialize(params);
        return module->getModuleInfo()->getModuleState().getState();
    }

    // Built in this order and destroyed in reverse: the scheduler refers to the clock, and the
    // module takes the folder's path.
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler{clock};
    support::storage::TempFolder storage;
    std::vector<std::string> errors;
    core::ApplicationContext context;
    std::shared_ptr<TempModule> module = std::make_shared<TempModule>(storage.path());
};

TEST_F(AnalyticModuleTest, StartsTheClientAndPublishesTheManager)
{
    auto settings = core::analytic::Settings::Default();
    settings.setUsePersistentStorage(false);
    auto params = std::make_shared<ModuleParameters>();
    params->set(AnalyticModule::TRELLAN_ANALYTIC,
                core::analytic::TAInfo(core::analytic::SessionInfo("v 0.1.2.0", "app", "host", "s"), "",
                                       core::analytic::ValidationOptions::Silent, settings));

    EXPECT_EQ(startedState(params), ModuleState::STATE_INITIALIZED);
    EXPECT_EQ(module->getModuleInfo()->getName(), "AnalyticModule");
    EXPECT_EQ(module->getModuleInfo()->getVersion(), "1.0.2");
    ASSERT_NE(context.getRealization<core::analytic::IAnalyticManager>(), nullptr);
    // The module writes the id into the same parameters object it was started with. The pointer is
    // null if it never did, so it is asserted before it is read.
    const auto* userId = params->get<std::string>(AnalyticModule::TRELLAN_ANALYTIC_USER_ID);
    ASSERT_NE(userId, nullptr);
    EXPECT_EQ(*userId, Events::environment()->userId());
    // No address: the client has no way out.
    EXPECT_EQ(Events::track()->queueWorker(), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnalyticModuleTest, WithoutARecordItReportsAndStartsWithErrors)
{
    auto params = std::make_shared<ModuleParameters>();
    // A missing record does not stop the start: the module still counts as initialized, but
    // publishes neither a manager nor a user id.
    EXPECT_EQ(startedState(params), ModuleState::STATE_INITIALIZED_WITH_ERRORS);
    ASSERT_EQ(errors.size(), 1u);
    // A search from position 0 backwards can match only at the start, so this checks a prefix; the
    // message may go on after it.
    EXPECT_EQ(errors.front().rfind(AnalyticModule::NO_RECORD, 0), 0u) << errors.front();
    EXPECT_EQ(context.getRealization<core::analytic::IAnalyticManager>(), nullptr);
    EXPECT_FALSE(params->has(AnalyticModule::TRELLAN_ANALYTIC_USER_ID));
}

}  // namespace
