/*
 * Drives state machines built from test configurations and checks validation, the order of a move,
 * and refusals. The fixture starts the pool, event bus and machine factory modules in one context,
 * and its states and event listeners write to one log, so a test can compare the whole course of a
 * move. A move sends the before event, exits the old state, switches, sends the after event and
 * enters the new state. DefaultFSM is also run directly, with null for its last two arguments.
 */
#include "core/ApplicationContext.h"
#include "core/eventbus/EventBusModule.h"
#include "core/fsm/BaseFSMConfiguration.h"
#include "core/fsm/DefaultFSM.h"
#include "core/fsm/FSMModule.h"
#include "core/fsm/State.h"
#include "core/fsm/Transition.h"
#include "core/fsm/events/FSMEvent.h"
#include "core/fsm/exceptions/StateNotFoundError.h"
#include "core/fsm/exceptions/WrongStateError.h"
#include "core/poolmanager/PoolManagerModule.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace core::fsm;
using core::fsm::events::FSMEvent;
using core::fsm::exceptions::StateNotFoundError;
using core::fsm::exceptions::WrongStateError;

const std::string FSM_TOPIC = "eventBus.topic.guiManager.fsm";

// A state that logs its enter and exit and may run a step on enter or exit.
class LoggingState : public State {
public:
    LoggingState(const std::string& name, std::vector<std::string>& log) : State(name), _log(log) {}
    void enter() override
    {
        // Logged before the step runs, so a move started by the step shows up after this entry.
        // The step is a copy and survives if onEnter is reassigned meanwhile.
        _log.push_back("enter " + name());
        if (auto step = onEnter) step();
    }
    void exit() override
    {
        _log.push_back("exit " + name());
        if (auto step = onExit) step();
    }
    std::function<void()> onEnter, onExit;

private:
    std::vector<std::string>& _log;
};

// Not a State: refused by validation.
class ForeignState : public IState {
public:
    const std::string& name() const override { return _name; }
    const std::any& data() const override { return _data; }
    void setData(std::any) override {}
    IFSM* fsm() const override { return nullptr; }
    void setFsm(IFSM*) override {}
    void enter() override {}
    void exit() override {}
    void dispose() override {}

private:
    std::string _name = "F";
    std::any _data;
};

// A configuration put together by the test.
class Configuration : public BaseFSMConfiguration {
public:
    using BaseFSMConfiguration::addState;
    using BaseFSMConfiguration::addTransition;
    using BaseFSMConfiguration::setInitialState;
    void link(const std::shared_ptr<IState>& from, const std::shared_ptr<IState>& to)
    {
        // Null states are passed on as they are, because validation, not this helper, has to
        // refuse them.
        addTransition(std::make_shared<Transition>(from, to));
    }
};

class FSMTest : public ::testing::Test {
protected:
    FSMTest()
    {
        context.addModule(std::make_shared<core::poolmanager::PoolManagerModule>());
        context.addModule(std::make_shared<core::eventbus::EventBusModule>());
        context.addModule(std::make_shared<FSMModule>());
        auto params = std::make_shared<core::modules::ModuleParameters>();
        // With this switched on the bus gives poolable events back after dispatch, on which the
        // test of reused change events depends.
        params->set(core::eventbus::EventBusModule::PARAM_USE_POOLMANAGER, true);
        context.initialize(params);
        factory = context.getRealization<IFSMFactory>();
        bus = context.getRealization<core::eventbus::IVelEventBus>();
        p = std::make_shared<LoggingState>("P", log);
        q = std::make_shared<LoggingState>("Q", log);
        config.addState(p);
        config.addState(q);
        // P>Q is the sole transition at first. Tests that need a way back or a third state add it
        // before they create the machine.
        config.link(p, q);
        config.setInitialState(p);
    }

    void logEvents(const platform::eventbus::Topic& topic = {})
    {
        for (const auto* type : {&FSMEvent::BEFORE_STATE_CHANGE, &FSMEvent::AFTER_STATE_CHANGE})
            bus->addEventListener(
                *type,
                [this](platform::events::Event& event) {
                    auto& change = dynamic_cast<FSMEvent&>(event);
                    log.push_back(change.type() + " " + change.fromState()->name() + ">" + change.toState()->name() +
                                  " " + change.fsmName());
                },
                topic);
    }

    core::ApplicationContext context;
    std::shared_ptr<IFSMFactory> factory;
    std::shared_ptr<core::eventbus::IVelEventBus> bus;
    // Declared before the states, which keep a reference to it, so it is destroyed after them.
    std::vector<std::string> log;
    std::shared_ptr<LoggingState> p, q;
    Configuration config;
};

using Log = std::vector<std::string>;

TEST_F(FSMTest, ValidationNamesTheFirstFault)
{
    std::vector<std::string> unused;
    auto a = std::make_shared<State>("A");
    auto b = std::make_shared<State>("B");
    // Has the name of b but is a different object and class, which lets the cases tell a
    // comparison by name from one by identity.
    auto otherB = std::make_shared<LoggingState>("B", unused);
    struct Case {
        std::function<void(Configuration&)> build;
        bool notFound;
        std::string message;
    };
    const std::vector<Case> cases{
        {[&](Configuration& c) { c.addState(a); }, true, "You need to add at least 2 states"},
        {[&](Configuration& c) {
             // Names decide here: b and otherB are different objects, yet the second B is a
             // duplicate.
             c.addState(b);
             c.addState(a);
             c.addState(otherB);
         },
         false, "Duplication of state B"},
        {[&](Configuration& c) {
             // A's double entry is a second fault; the expected message shows that the foreign
             // state is reported first, with the text used for null.
             c.addState(std::make_shared<ForeignState>());
             c.addState(a);
             c.addState(a);
         },
         false, "State can't be null!"},
        {[&](Configuration& c) {
             c.addState(a);
             c.addState(nullptr);
         },
         false, "State can't be null!"},
        {[&](Configuration& c) {
             c.addState(a);
             c.addState(b);
         },
         false, "You need to add at least one transition"},
        {[&](Configuration& c) {
             c.addState(a);
             c.addState(b);
             c.link(a, nullptr);
         },
         false, "Transition can't contain null as states"},
        {[&](Configuration& c) {
             // The transition leads to otherB while b is registered. Both are called B, so
             // membership goes by object, and the class in brackets is that of the registered
             // state.
             c.addState(a);
             c.addState(b);
             c.link(a, otherB);
         },
         false, "Transition from A state to B state contains unknown 'to'[object State]"},
        {[&](Configuration& c) {
             // The reverse: otherB is registered and b is the stranger, so the brackets name
             // LoggingState.
             c.addState(a);
             c.addState(otherB);
             c.link(b, a);
         },
         false, "Transition from B state to A state contains unknown 'from'[object LoggingState]"},
    };
    for (const auto& c : cases) {
        Configuration configuration;
        c.build(configuration);
        try {
            factory->createFSM("M", configuration);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const StateNotFoundError& error) {
            EXPECT_TRUE(c.notFound) << error.what();
            EXPECT_EQ(error.what(), c.message);
        } catch (const WrongStateError& error) {
            EXPECT_FALSE(c.notFound) << error.what();
            EXPECT_EQ(error.what(), c.message);
            EXPECT_EQ(error.errorID(), 0);
        }
    }
}

TEST_F(FSMTest, MovesOnlyAlongDeclaredTransitions)
{
    auto fsm = factory->createFSM("M", config);
    EXPECT_EQ(fsm->goToState("Q"), q);
    logEvents();
    // Creating the machine entered P and the move entered Q; those entries go, so that the empty
    // log at the end proves the refused moves ran no exit, enter or event.
    log.clear();

    try {
        fsm->goToState("P");
        FAIL();
    } catch (const WrongStateError& error) {
        EXPECT_STREQ(error.what(), "Wrong transition from state Q to state P in FSM(M)");
    }
    try {
        fsm->goToState("R");
        FAIL();
    } catch (const StateNotFoundError& error) {
        EXPECT_STREQ(error.what(), "State R didn't registred in FSM(M)");
    }
    EXPECT_THROW(fsm->goToState("Q"), WrongStateError);  // staying put needs a transition too
    EXPECT_EQ(fsm->getCurrentState(), q);
    EXPECT_TRUE(log.empty());
}

TEST_F(FSMTest, AMoveRunsBeforeEventExitAfterEventEnterInOrder)
{
    auto fsm = factory->createFSM("M", config, FSM_TOPIC);
    logEvents(FSM_TOPIC);
    bool heardWithoutTopic = false;
    bus->addEventListener(FSMEvent::AFTER_STATE_CHANGE, [&](platform::events::Event&) { heardWithoutTopic = true; });
    log.clear();

    fsm->goToState("Q");

    EXPECT_EQ(log, (Log{"fsm.beforeStateChange P>Q M", "exit P", "fsm.afterStateChange P>Q M", "enter Q"}));
    EXPECT_FALSE(heardWithoutTopic);
    EXPECT_EQ(p->fsm(), fsm.get());
}

TEST_F(FSMTest, ChangeEventsGoBackToTheirPoolsCleared)
{
    auto r = std::make_shared<LoggingState>("R", log);
    config.addState(r);
    config.link(q, r);
    auto fsm = factory->createFSM("M", config);
    std::vector<std::shared_ptr<core::poolmanager::IPoolable>> kept;
    std::vector<FSMEvent*> seen;
    bus->addEventListener(FSMEvent::AFTER_STATE_CHANGE, [&](platform::events::Event& event) {
        auto* change = dynamic_cast<FSMEvent*>(&event);
        seen.push_back(change);
        // Keeping the event alive keeps its address taken, so equal pointers further down mean the
        // same object and not a new one in its place.
        kept.push_back(change->shared_from_this());
        // The stop flag has to be cleared on the way back to the pool; the second move reaches
        // this listener with the same event.
        event.stopImmediatePropagation();
    });
    bool laterListenerHeard = false;
    bus->addEventListener(FSMEvent::AFTER_STATE_CHANGE, [&](platform::events::Event&) { laterListenerHeard = true; });

    fsm->goToState("Q");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->fromState(), nullptr);
    EXPECT_EQ(seen[0]->toState(), nullptr);
    EXPECT_EQ(seen[0]->fsmName(), "");

    fsm->goToState("R");
    EXPECT_EQ(seen[1], seen[0]);  // the same event, back from its pool
    EXPECT_FALSE(laterListenerHeard);
    EXPECT_FALSE(seen[1]->stopsPropagation());
}

TEST_F(FSMTest, AnInitialStateMayMoveTheMachineOnFromEnter)
{
    logEvents();
    IFSM* machine = nullptr;
    // The step runs inside createFSM, before the local fsm below has a value, so it reaches the
    // machine through the state. The initial entry sends no change events: the log starts with
    // enter P alone.
    p->onEnter = [&] {
        machine = p->fsm();
        p->fsm()->goToState("Q");
    };

    auto fsm = factory->createFSM("M", config);

    EXPECT_EQ(machine, fsm.get());
    EXPECT_EQ(fsm->getCurrentState(), q);
    EXPECT_EQ(log, (Log{"enter P", "fsm.beforeStateChange P>Q M", "exit P", "fsm.afterStateChange P>Q M", "enter Q"}));
}

TEST_F(FSMTest, AMoveAskedForInTheMiddleOfAMoveIsRefused)
{
    // With Q>P declared, the move back asked for in the after event is a valid one, so it is
    // refused only because another is under way.
    config.link(q, p);
    auto fsm = factory->createFSM("M", config);
    auto moveBack = [&](platform::events::Event&) { fsm->goToState("P"); };
    struct Case {
        std::string where;
        std::function<void()> arm;
        std::string stateAfter;
    };
    // The state left behind shows when the switch happens: a throw in the before event or in exit
    // leaves P, one in the after event leaves Q.
    const std::vector<Case> cases{
        {"exit", [&] { p->onExit = [&] { fsm->goToState("P"); }; }, "P"},
        {"before event", [&] { bus->addEventListener(FSMEvent::BEFORE_STATE_CHANGE, moveBack); }, "P"},
        {"after event", [&] { bus->addEventListener(FSMEvent::AFTER_STATE_CHANGE, moveBack); }, "Q"},
    };
    for (const auto& c : cases) {
        // Listeners and steps armed by earlier cases would disturb the move back to P, so they are
        // removed first.
        bus->clear();
        p->onExit = nullptr;
        if (fsm->getCurrentState() != p) fsm->goToState("P");
        c.arm();
        EXPECT_THROW(fsm->goToState("Q"), WrongStateError) << c.where;
        EXPECT_EQ(fsm->getCurrentState()->name(), c.stateAfter) << c.where;
    }
    bus->clear();
    p->onExit = nullptr;
    fsm->goToState("P");
    EXPECT_EQ(fsm->goToState("Q"), q);  // the machine moves normally again
}

TEST(DefaultFSM, AConfigurationWithoutInitialStateIsRefusedBeforeAnythingIsStored)
{
    std::vector<std::string> log;
    Configuration config;
    auto a = std::make_shared<LoggingState>("A", log);
    auto b = std::make_shared<LoggingState>("B", log);
    config.addState(a);
    config.addState(b);
    config.link(a, b);
    DefaultFSM fsm("M", nullptr, nullptr);

    // The initial state is checked first: no state is registered and none is told its machine, so
    // the later goToState finds no B either.
    EXPECT_THROW(fsm.initialaize(config), StateNotFoundError);
    EXPECT_EQ(fsm.getStateByName("A"), nullptr);
    EXPECT_EQ(a->fsm(), nullptr);
    EXPECT_EQ(fsm.getCurrentState(), nullptr);
    EXPECT_THROW(fsm.goToState("B"), StateNotFoundError);
}

TEST(DefaultFSM, DisposeDisposesItsStates)
{
    std::vector<std::string> log;
    Configuration config;
    auto a = std::make_shared<LoggingState>("A", log);
    auto b = std::make_shared<LoggingState>("B", log);
    // Gives dispose something to clear; otherwise the check on b's data would hold without it.
    b->setData(7);
    config.addState(a);
    config.addState(b);
    config.link(a, b);
    config.setInitialState(a);
    DefaultFSM fsm("M", nullptr, nullptr);
    fsm.initialaize(config);

    fsm.dispose();
    EXPECT_EQ(a->fsm(), nullptr);
    EXPECT_FALSE(b->data().has_value());
}

}  // namespace
