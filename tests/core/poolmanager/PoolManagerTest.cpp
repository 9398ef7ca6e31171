/*
 * Exercises a pool manager that keeps reusable objects in pools keyed by type and an optional info
 * string. A test registers a pool with a logging factory, then takes objects and gives them back;
 * the object given back last comes out first, and an empty pool asks the factory for more. The
 * counters in the objects and the factory's call list show which path was taken. The last test
 * starts and stops the module that publishes the manager.
 */
#include "core/ApplicationContext.h"
#include "core/poolmanager/DefaultPoolManagerImplementation.h"
#include "core/poolmanager/PoolManagerModule.h"
#include "core/poolmanager/exceptions/DuplicateItemInPoolError.h"
#include "core/poolmanager/exceptions/PoolNotRegistredError.h"

#include <gtest/gtest.h>

namespace {

using core::poolmanager::DefaultPoolManagerImplementation;
using core::poolmanager::IPoolable;
using core::poolmanager::IPoolManager;
using core::poolmanager::exceptions::DuplicateItemInPoolError;
using core::poolmanager::exceptions::PoolNotRegistredError;
using platform::base::qualifiedName;

// Pooled object that counts its trips in and out. The info it reports helps pick the pool it goes
// back to, so it has to equal the info of a registered pool.
struct Thing : IPoolable {
    Thing() = default;
    explicit Thing(const std::string& info) : info(info) {}
    std::optional<std::string> getObjectInfo() const override { return info; }
    void onReturnToPool() override { ++returns; }
    void onGetFromPool() override { ++gets; }

    std::optional<std::string> info;
    int serial = 0;
    int returns = 0;
    int gets = 0;
};

// Logs each request as type/info, with a marker for a missing info so that it differs from an
// empty one, and numbers the objects by the request that made them.
struct ThingFactory : core::poolmanager::IObjectFactory {
    std::shared_ptr<IPoolable> createObject(const std::string& type, const std::optional<std::string>& info) override
    {
        calls.push_back(type + "/" + info.value_or("<null>"));
        // The request is logged before this exit, so one that yields nothing still counts.
        if (makesNothing) return nullptr;
        auto thing = std::make_shared<Thing>();
        thing->info = info;
        thing->serial = static_cast<int>(calls.size());
        return thing;
    }
    std::vector<std::string> calls;
    bool makesNothing = false;
};

class PoolManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<Thing> take(const IPoolManager::Info& info = std::nullopt)
    {
        // The cast is unchecked; it holds because the factory makes Things and the tests return
        // nothing else.
        return std::static_pointer_cast<Thing>(pools.getObject<Thing>(info));
    }

    DefaultPoolManagerImplementation pools;
    std::shared_ptr<ThingFactory> factory = std::make_shared<ThingFactory>();
};

TEST_F(PoolManagerTest, HandsOutTheLastObjectGivenBack)
{
    pools.registerObjectPool<Thing>(std::nullopt, factory);
    auto a = std::make_shared<Thing>();
    auto b = std::make_shared<Thing>();
    pools.returnObject(a);
    pools.returnObject(b);

    EXPECT_EQ(take(), b);
    EXPECT_EQ(take(), a);
    // One trip in and one trip out. The factory was not asked, as the pool had stock.
    EXPECT_EQ(a->returns, 1);
    EXPECT_EQ(a->gets, 1);
    EXPECT_TRUE(factory->calls.empty());
}

TEST_F(PoolManagerTest, AnEmptyPoolGrowsByItsIncrement)
{
    pools.registerObjectPool<Thing>("fsm.afterStateChange", factory, 20, 3);

    // The first take finds the pool empty and has three objects made, serials 1, 2 and 3. The last
    // one made comes out first, so the takes give 3, 2 and 1 with no further factory calls.
    EXPECT_EQ(take("fsm.afterStateChange")->serial, 3);
    const std::string call = qualifiedName<Thing>() + "/fsm.afterStateChange";
    EXPECT_EQ(factory->calls, (std::vector<std::string>{call, call, call}));
    EXPECT_EQ(take("fsm.afterStateChange")->serial, 2);
    EXPECT_EQ(take("fsm.afterStateChange")->serial, 1);
    EXPECT_EQ(factory->calls.size(), 3u);
}

TEST_F(PoolManagerTest, AnObjectGivenBackTwiceIsKeptOnce)
{
    pools.registerObjectPool<Thing>(std::nullopt, factory);
    auto a = std::make_shared<Thing>();
    pools.returnObject(a);
    try {
        pools.returnObject(a);
        FAIL() << "duplicate accepted";
    } catch (const DuplicateItemInPoolError& error) {
        EXPECT_STREQ(error.what(), "Instance already in pool. Duplication detected!");
        EXPECT_EQ(error.errorID(), 0);
    }
    // The object is told of its return before the duplicate is refused, hence 2 although it is
    // stored once.
    EXPECT_EQ(a->returns, 2);
    EXPECT_EQ(take(), a);
    // The pool is empty by now, so the factory makes a new object. Had the second return been
    // stored, a would come out again.
    EXPECT_NE(take(), a);
}

TEST_F(PoolManagerTest, UnregisteredPoolsAreNamedByTheirId)
{
    pools.registerObjectPool("Thing", std::string("x"), factory);
    // Without info the id is the type alone; with info an underscore and the info follow, even
    // when the info is empty. The pool registered for x serves none of these.
    const std::vector<std::pair<IPoolManager::Info, std::string>> cases{
        {std::nullopt, "Pool with id=Thing was not registred"},
        {std::string(""), "Pool with id=Thing_ was not registred"},
        {std::string("y"), "Pool with id=Thing_y was not registred"},
    };
    for (const auto& [info, message] : cases) {
        try {
            pools.getObject("Thing", info);
            ADD_FAILURE() << message;
        } catch (const PoolNotRegistredError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    EXPECT_TRUE(pools.isObjectPoolRegistered("Thing", std::string("x")));
    // The info matches the registered pool, but the object's type is its qualified name and not
    // the plain string Thing, so no pool is found.
    EXPECT_THROW(pools.returnObject(std::make_shared<Thing>(std::string("x"))), PoolNotRegistredError);
}

TEST_F(PoolManagerTest, AnEmptyInfoAndNoInfoAreTwoPools)
{
    // Makes one pool for each pairing of type and info, here two, sharing the factory.
    pools.registerObjectPoolMulti({qualifiedName<Thing>()}, {std::string(""), std::nullopt}, factory);
    auto withEmptyInfo = std::make_shared<Thing>(std::string(""));
    pools.returnObject(withEmptyInfo);

    // The pool without info is empty, so this object is fresh from the factory; the other pool
    // still holds the one returned.
    EXPECT_NE(take(), withEmptyInfo);
    EXPECT_EQ(take(std::string("")), withEmptyInfo);
}

TEST_F(PoolManagerTest, RegisteringAgainEmptiesThePoolAndClearKeepsIt)
{
    pools.registerObjectPool<Thing>(std::nullopt, factory);
    auto out = take();
    pools.returnObject(std::make_shared<Thing>());

    pools.registerObjectPool<Thing>(std::nullopt, factory);
    // An object taken from the old pool may go back to the one that replaced it.
    pools.returnObject(out);
    EXPECT_EQ(take(), out);

    pools.returnObject(out);
    // Drops the stored objects but keeps the registration, so the next take grows the pool again.
    pools.clear();
    EXPECT_TRUE(pools.isObjectPoolRegistered<Thing>(std::nullopt));
    auto fresh = take();
    EXPECT_NE(fresh, out);
    // One call for the first take and one for the take after clear(), so a pool grows by one
    // object by default.
    EXPECT_EQ(factory->calls.size(), 2u);
}

TEST_F(PoolManagerTest, PoolsThatCouldHandOutNothingAreRefused)
{
    // With an increment of 0 an empty pool could not grow.
    EXPECT_THROW(pools.registerObjectPool<Thing>(std::nullopt, factory, 0, 0), std::invalid_argument);
    EXPECT_THROW(pools.registerObjectPool<Thing>(std::nullopt, nullptr), std::invalid_argument);

    pools.registerObjectPool<Thing>(std::nullopt, factory);
    // Set after registration, which succeeds, so the failure surfaces at the take.
    factory->makesNothing = true;
    EXPECT_THROW(take(), std::logic_error);
}

TEST_F(PoolManagerTest, AnObjectsTypeIsItsQualifiedName)
{
    Thing thing;
    EXPECT_EQ(pools.getObjectTypeForObject(thing), qualifiedName<Thing>());
}

TEST(PoolManagerModule, PublishesThePoolManagerOnceStarted)
{
    auto module = std::make_shared<core::poolmanager::PoolManagerModule>();
    core::ApplicationContext context;
    context.addModule(module);
    // The module offers the manager between initialize() and destroy(); before and after, it
    // answers with an empty optional.
    EXPECT_FALSE(module->getRealization(core::poolmanager::PoolManagerModule::INTERFACE_POOLMANAGER).has_value());
    context.initialize(std::make_shared<core::modules::ModuleParameters>());

    auto manager = context.getRealization<IPoolManager>();
    ASSERT_NE(manager, nullptr);
    // An interface the module does not provide gives an empty result even while it runs.
    EXPECT_FALSE(module->getRealization("other").has_value());
    EXPECT_EQ(module->getModuleInfo()->getVersion(), "1.0.0");
    EXPECT_TRUE(module->getModuleInfo()->getDependencies().empty());
    context.destroy();
    EXPECT_FALSE(module->getRealization(core::poolmanager::PoolManagerModule::INTERFACE_POOLMANAGER).has_value());
}

}  // namespace
