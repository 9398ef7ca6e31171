/*
 * Exercises the application context with stub modules: registration, dependency ordering, start,
 * service lookup, reinitialisation and teardown. The fixture's add() registers stubs that write
 * their names into shared start and destroy logs, and a trace sink collects the context's
 * messages, so most tests compare whole sequences. Modules must be added before initialize(),
 * which works only once per context. A manual clock makes the traced times exact, and a stub can
 * finish late, report errors or throw in order to steer the run.
 */
#include "core/ApplicationContext.h"
#include "core/modules/events/ApplicationContextEvent.h"
#include "core/modules/exceptions/CyclicModuleDependencyError.h"
#include "core/modules/exceptions/DuplicateModuleError.h"
#include "core/modules/exceptions/MissedModulesError.h"
#include "core/modules/exceptions/WrongStateError.h"
#include "platform/base/Trace.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "support/core/modules/StubModule.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using core::modules::ModuleParameters;
using core::modules::ModuleState;
using core::modules::events::ApplicationContextEvent;
using namespace core::modules::exceptions;
using support::core::modules::StubModule;

// Answers fixed keys, as the configurator does for what no module publishes.
class MapProvider : public core::IRealizationProvider {
public:
    void init(core::IApplicationContext&) override {}
    std::any getRealizationByName(const std::string& name) const override
    {
        // Uses find and not operator[], which would insert an entry; an unknown name gives an
        // empty any.
        auto found = entries.find(name);
        return found == entries.end() ? std::any() : found->second;
    }
    void addRealizationForType(const std::string& name, std::any object) override { entries[name] = std::move(object); }
    void clear() override { entries.clear(); }

    std::map<std::string, std::any> entries;
};

class ApplicationContextTest : public ::testing::Test {
protected:
    // The scheduler is built on the clock, so clock has to stay declared before it.
    ApplicationContextTest() : scheduler(clock)
    {
        platform::runtime::Scheduler::setCurrent(&scheduler);
        // The sink captures this, and the previous sink is kept so the destructor can put it back.
        previousSink = platform::base::setTraceSink([this](const std::string& line) { traces.push_back(line); });
        context.addEventListener(ApplicationContextEvent::EVENT_CONTEXT_INITIALIZED,
                                 [this](platform::events::Event&) { ++initializedEvents; });
    }
    // Runs before the members are destroyed, so a later trace cannot reach the dead traces vector
    // through the sink.
    ~ApplicationContextTest() override
    {
        platform::base::setTraceSink(previousSink);
        platform::runtime::Scheduler::setCurrent(nullptr);
    }

    // Returns the stub so a test can still change its behaviour between registration and
    // initialize().
    std::shared_ptr<StubModule> add(const std::string& name, std::vector<std::string> dependencies = {},
                                    std::vector<std::string> interfaces = {})
    {
        auto module = std::make_shared<StubModule>(name, std::move(dependencies), std::move(interfaces));
        module->startLog = &started;
        module->destroyLog = &destroyed;
        context.addModule(module);
        return module;
    }

    // Turns a missing service into an empty string, so that tests can compare absent and present
    // services in the same way.
    std::string service(const std::string& name) const
    {
        auto found = core::realizationAs<std::string>(context.getRealizationByName(name));
        return found ? *found : "";
    }

    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler;
    platform::base::TraceSink previousSink;
    core::ApplicationContext context;
    std::shared_ptr<ModuleParameters> params = std::make_shared<ModuleParameters>();
    std::vector<std::string> traces;
    std::vector<std::string> started;
    std::vector<std::string> destroyed;
    int initializedEvents = 0;
};

TEST_F(ApplicationContextTest, TheGamesTwelveModulesStartInDependencyOrderAroundTheAsynchronousOne)
{
    add("AnimationModule", {"AssetsModule"});
    add("AssetsModule");
    add("EventBusModule", {"PoolManagerModule"});
    add("FSMModule", {"EventBusModule", "PoolManagerModule"});
    add("GUI MODULE", {"EventBusModule", "LocalizationModule"});
    auto localization = add("LocalizationModule", {"EventBusModule", "AssetsModule"}, {"ILocalizationManager"});
    // This stub does not finish by itself; the test ends its start later through complete().
    localization->async = true;
    add("PanelManagerModule", {"FSMModule"});
    add("PoolManagerModule");
    add("SoundManagerModule", {"AssetsModule"});
    add("EncryptionModule");
    add("StorageModule");
    add("AnalyticModule");

    context.initialize(params);

    // Modules start in rounds, each in registration order. The five without dependencies come
    // first, then those needing only them (AnimationModule, EventBusModule, SoundManagerModule),
    // then FSMModule and LocalizationModule. PanelManagerModule needs only FSMModule, which is
    // ready, yet it too has to wait while LocalizationModule is unfinished.
    const std::vector<std::string> firstTen{
        "AssetsModule",    "PoolManagerModule", "EncryptionModule",   "StorageModule", "AnalyticModule",
        "AnimationModule", "EventBusModule",    "SoundManagerModule", "FSMModule",     "LocalizationModule"};
    EXPECT_EQ(started, firstTen);
    // The flag is already set while a module is still starting; the event is what tells that all
    // of them are done.
    EXPECT_TRUE(context.isInitialized());
    EXPECT_EQ(initializedEvents, 0);
    EXPECT_EQ(localization->state(), ModuleState::STATE_INITIALIZING);
    EXPECT_EQ(service("ILocalizationManager"), "");

    // Resumes the halted start from within this call, so the remaining modules are in the log when
    // it returns.
    localization->complete();

    auto all = firstTen;
    all.insert(all.end(), {"GUI MODULE", "PanelManagerModule"});
    EXPECT_EQ(started, all);
    EXPECT_EQ(initializedEvents, 1);
    EXPECT_EQ(service("ILocalizationManager"), "LocalizationModule:ILocalizationManager");
    EXPECT_EQ(traces.back(), "All modules already initialized");
}

TEST_F(ApplicationContextTest, CyclesAreNamedAndNothingStarts)
{
    struct Case {
        std::vector<std::pair<std::string, std::vector<std::string>>> modules;
        std::string message;
    };
    // In the first case P and Q form the cycle, and R is named as well because it depends on P and
    // could never start; S is free and left out. The second case is a module that depends on
    // itself.
    const std::vector<Case> cases{
        {{{"P", {"Q"}}, {"Q", {"P"}}, {"R", {"P"}}, {"S", {}}}, "Problem in following modules: P,Q,R"},
        {{{"A", {}}, {"B", {"B"}}}, "Problem in following modules: B"},
    };
    for (const auto& c : cases) {
        // A new context for each case, as one that has failed stays closed to new modules.
        core::ApplicationContext fresh;
        std::vector<std::string> log;
        for (const auto& [name, dependencies] : c.modules) {
            auto module = std::make_shared<StubModule>(name, dependencies);
            module->startLog = &log;
            fresh.addModule(module);
        }
        try {
            fresh.initialize(params);
            ADD_FAILURE() << "no cycle reported for " << c.message;
        } catch (const CyclicModuleDependencyError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
            EXPECT_EQ(error.errorID(), 0);
        }
        // S and A have no dependencies and could have started, so an empty log shows that the
        // graph is checked before any module runs.
        EXPECT_TRUE(log.empty());
        // Even a failed initialize() leaves the flag set.
        EXPECT_TRUE(fresh.isInitialized());
    }
}

TEST_F(ApplicationContextTest, MissingModulesAreListedOnceAndTheContextStaysClosed)
{
    // X and Y are each missed by both modules, in opposite orders: four mentions, but the message
    // has to count two.
    add("A", {"X", "Y"});
    add("B", {"Y", "X"});
    try {
        context.initialize(params);
        FAIL() << "missing modules not reported";
    } catch (const MissedModulesError& error) {
        EXPECT_STREQ(error.what(), "Missed 2 modules (X,Y)");
    }
    EXPECT_TRUE(started.empty());
    // The list of registered modules is traced before the missing ones are reported.
    EXPECT_EQ(traces.front(), "Module=[object StubModule]  name=A");

    try {
        add("C");
        FAIL();
    } catch (const WrongStateError& error) {
        EXPECT_STREQ(error.what(), "All modules already initialized. Adding new modules doesn't allowed");
    }
    try {
        context.initialize(params);
        FAIL();
    } catch (const WrongStateError& error) {
        EXPECT_STREQ(error.what(), "All modules already initialized. Twice initialization doesn't awailable");
    }
}

TEST_F(ApplicationContextTest, RegistrationRefusesDuplicatesAndIgnoresNull)
{
    add("A");
    try {
        add("A");
        FAIL();
    } catch (const DuplicateModuleError& error) {
        EXPECT_STREQ(error.what(), "Duplication of the module A");
    }
    // Must neither throw nor disturb the module already registered.
    context.addModule(nullptr);
    EXPECT_NE(context.getModule("A"), nullptr);
    EXPECT_EQ(context.getModule("B"), nullptr);
}

TEST_F(ApplicationContextTest, ADependencyListedTwiceCountsOnce)
{
    auto storage = std::make_shared<StubModule>("Storage");
    // Written directly into the module's info. Storage is also registered before Base, so the
    // expected order can come only from the dependency.
    storage->info().dependences() = {"Base", "Base"};
    storage->startLog = &started;
    add("Base");
    context.addModule(storage);
    context.initialize(params);
    EXPECT_EQ(started, (std::vector<std::string>{"Base", "Storage"}));
}

TEST_F(ApplicationContextTest, ServicesAppearOnlyAsTheirModulesReport)
{
    auto provider = std::make_shared<MapProvider>();
    // Also published by two of the modules below, which shows who wins; "panel.game" is known to
    // the provider alone.
    provider->entries["IShared"] = core::makeRealization(std::make_shared<std::string>("provider"));
    provider->entries["panel.game"] = core::makeRealization(std::make_shared<std::string>("panel"));
    context.setRealizationProvider(provider);

    auto first = add("First", {}, {"IShared", "IFirst"});
    auto second = add("Second", {"First"}, {"IShared"});
    auto silent = add("Silent", {"Second"}, {"ISilent"});
    // Declares ISilent but does not supply it, so the lookup has to stay empty even after its
    // start.
    silent->serving = false;
    std::vector<std::string> seenBySecond;
    // Runs during Second's own start, when First has reported but Second has not. IShared
    // therefore still comes from First here, and from Second only after the run.
    second->onInitialize = [&](StubModule&) {
        seenBySecond = {service("IFirst"), service("IShared"), service("ISilent")};
    };

    EXPECT_EQ(service("IShared"), "provider");
    context.initialize(params);

    EXPECT_EQ(seenBySecond, (std::vector<std::string>{"First:IFirst", "First:IShared", ""}));
    EXPECT_EQ(service("IShared"), "Second:IShared");
    EXPECT_EQ(service("ISilent"), "");
    EXPECT_EQ(service("panel.game"), "panel");
    // Still First, although the service itself now comes from Second: the module lookup and the
    // service lookup settle a shared name differently.
    EXPECT_EQ(context.getModuleFor("IShared"), first);
    EXPECT_EQ(context.getModuleFor("nothing"), nullptr);
    EXPECT_EQ(context.getInitParameters(), params);
    EXPECT_EQ(first->params_, params);
}

TEST_F(ApplicationContextTest, TracesTheStartWithVersionsAndTimes)
{
    auto storage = std::make_shared<StubModule>("StorageModule", std::vector<std::string>{}, std::vector<std::string>{},
                                                "1.0.0 stable");
    // Moving the clock inside the start gives this module a time of 1; Broken leaves the clock
    // alone and gets 0.
    storage->onInitialize = [this](StubModule&) { clock.advance(1); };
    context.addModule(storage);
    auto broken = add("Broken", {"StorageModule"});
    broken->withErrors = true;

    context.initialize(params);

    const std::vector<std::string> expected{
        "Module=[object StubModule]  name=StorageModule",
        "Module=[object StubModule]  name=Broken",
        "Start initialization of StorageModule module. Version=1.0.0 stable",
        "Module StorageModule initialized.. Time = 1 msc",
        "Start initialization of Broken module. Version=1.0.0",
        "Module Broken initialized with errors. Time = 0 msc",
        "All modules already initialized",
    };
    // Compares the entire trace, so an added, lost or reordered message fails the test.
    EXPECT_EQ(traces, expected);
    EXPECT_EQ(broken->state(), ModuleState::STATE_INITIALIZED_WITH_ERRORS);
    EXPECT_EQ(context.getModulesInitializedWithErrors(), (std::vector<core::IApplicationContext::ModulePtr>{broken}));
}

TEST_F(ApplicationContextTest, ASecondReportIsIgnored)
{
    auto only = add("Only");
    context.initialize(params);
    // Reports once more after the start is over; a second count would announce the context as
    // initialized twice.
    only->report();
    EXPECT_EQ(initializedEvents, 1);
}

TEST_F(ApplicationContextTest, AContextWithoutModulesReportsAtOnce)
{
    // No module will ever report here, so the event has to come from initialize() itself.
    context.initialize(params);
    EXPECT_EQ(initializedEvents, 1);
}

TEST_F(ApplicationContextTest, AThrowingModuleHaltsTheStart)
{
    auto first = add("First");
    auto failing = add("Failing", {"First"});
    add("Last", {"Failing"});
    failing->onInitialize = [](StubModule&) { throw std::runtime_error("no disk"); };

    // The exception passes through initialize() to the caller unchanged.
    EXPECT_THROW(context.initialize(params), std::runtime_error);
    // Failing is logged because the stub notes its start before the hook throws; Last depends on
    // it and never begins.
    EXPECT_EQ(started, (std::vector<std::string>{"First", "Failing"}));
    // The state is not rolled back after the throw, while First keeps its finished state.
    EXPECT_EQ(failing->state(), ModuleState::STATE_INITIALIZING);
    EXPECT_EQ(first->state(), ModuleState::STATE_INITIALIZED);
    EXPECT_EQ(initializedEvents, 0);
}

TEST_F(ApplicationContextTest, DestroyTearsDownInReverseStartOrder)
{
    auto pools = add("Pools");
    auto bus = add("Bus", {"Pools"});
    add("Assets");
    add("Fsm", {"Bus", "Pools"});
    context.initialize(params);
    // Assets is registered after Bus but starts before it, as it has no dependencies. This makes
    // the start order differ from the registration order, which the check after destroy() relies
    // on.
    ASSERT_EQ(started, (std::vector<std::string>{"Pools", "Assets", "Bus", "Fsm"}));

    context.destroy();

    // Reversed registration order would give Fsm, Assets, Bus, Pools; the expected list follows
    // the start order instead.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Fsm", "Bus", "Assets", "Pools"}));
    EXPECT_EQ(bus->state(), ModuleState::STATE_UNREGISTRED);
    EXPECT_EQ(context.getModule("Bus"), nullptr);
}

TEST_F(ApplicationContextTest, ReinitialisationRepublishesAndAnnouncesTheModule)
{
    auto storage = add("StorageModule", {}, {"IStorage"});
    context.initialize(params);
    core::IApplicationContext::ModulePtr announced;
    context.addEventListener(ApplicationContextEvent::EVENT_MODULE_REINITIALIZED, [&](platform::events::Event& event) {
        // Copies the shared pointer out of the event's payload, so the module can be compared
        // after the event is gone.
        announced = *event.data<core::IApplicationContext::ModulePtr>();
    });
    // Set only after the first start, so the errors belong to the reinitialisation alone.
    storage->withErrors = true;

    context.reinitModule(storage);

    EXPECT_EQ(announced, storage);
    EXPECT_EQ(traces.back(), "Module StorageModule reinitialized with errors. Time = 0 msc");
    EXPECT_EQ(storage->state(), ModuleState::STATE_INITIALIZED_WITH_ERRORS);
    // Still the count from the first start: a reinitialised module does not announce the whole
    // context again.
    EXPECT_EQ(initializedEvents, 1);
}

}  // namespace
