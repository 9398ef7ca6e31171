/*
 * Stands in for the application context and its state machines in UI tests. The context is a map
 * from string keys to type-erased entries, and its constructor puts its own machine factory there.
 * Code that looks the factory up gets machines that are already initialized, while the test reads
 * their names from the factory's log. The life cycle and module calls do nothing or give neutral
 * answers.
 */
#pragma once

#include "core/IApplicationContext.h"
#include "core/fsm/IFSM.h"
#include "core/fsm/IFSMConfiguration.h"
#include "core/fsm/IFSMFactory.h"
#include "core/modules/IModule.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support::ui {

// A machine that only enters its initial state; panels never move theirs.
class UiFakeFsm : public ::core::fsm::IFSM {
public:
    explicit UiFakeFsm(std::string name) : _name(std::move(name)) {}

    void initialaize(const ::core::fsm::IFSMConfiguration& configuration) override
    {
        // Runs before anything is stored, so a configuration rejected with an exception leaves the
        // machine as it was.
        configuration.validate();
        // Keyed by the state's own name: of two states with the same name the later one stays.
        for (const auto& state : configuration.getStates()) _states[state->name()] = state;
        _current = configuration.getInitialState();
    }
    const std::string& getName() const override { return _name; }
    std::shared_ptr<::core::fsm::IState> getCurrentState() const override { return _current; }
    std::shared_ptr<::core::fsm::IState> goToState(const std::string& stateName) override
    {
        // Only the pointer changes and the state itself is not told. An unknown name gives null,
        // which then is the current state too.
        return _current = getStateByName(stateName);
    }
    std::shared_ptr<::core::fsm::IState> getStateByName(const std::string& stateName) const override
    {
        const auto it = _states.find(stateName);
        return it == _states.end() ? nullptr : it->second;
    }

private:
    std::string _name;
    std::map<std::string, std::shared_ptr<::core::fsm::IState>> _states;
    std::shared_ptr<::core::fsm::IState> _current;
};

// Logs a name after its machine is initialized, so a configuration that throws leaves no entry in
// created. The optional third argument is ignored.
class UiFakeFsmFactory : public ::core::fsm::IFSMFactory {
public:
    std::shared_ptr<::core::fsm::IFSM> createFSM(const std::string& name,
                                                 const ::core::fsm::IFSMConfiguration& configuration,
                                                 std::optional<std::string> = std::nullopt) override
    {
        auto machine = std::make_shared<UiFakeFsm>(name);
        machine->initialaize(configuration);
        created.push_back(name);
        return machine;
    }

    std::vector<std::string> created;
};

// A context that serves whatever realizations a test puts in it.
class UiFakeContext : public ::core::IApplicationContext {
public:
    // Members are initialized before the constructor body runs, so fsmFactory and the map are
    // ready although they are declared further down.
    UiFakeContext() { add<::core::fsm::IFSMFactory>(fsmFactory); }

    template <typename I>
    void add(std::shared_ptr<I> service)
    {
        _realizations[platform::base::qualifiedName<I>()] = ::core::makeRealization<I>(service);
    }
    // An entry under a string key, as the configurator registers the screen classes.
    void addNamed(const std::string& key, std::any entry) { _realizations[key] = std::move(entry); }

    void initialize(ParamsPtr) override {}
    bool isInitialized() const override { return true; }
    void destroy() override {}
    ModulePtr getModule(const std::string&) const override { return nullptr; }
    void addModule(ModulePtr) override {}
    void reinitModule(ModulePtr) override {}
    void setRealizationProvider(std::shared_ptr<::core::IRealizationProvider>) override {}
    std::any getRealizationByName(const std::string& key) const override
    {
        const auto it = _realizations.find(key);
        // An absent key gives an empty any instead of an exception, so a caller can tell it by
        // has_value().
        return it == _realizations.end() ? std::any() : it->second;
    }
    ModulePtr getModuleFor(const std::string&) const override { return nullptr; }
    ParamsPtr getInitParameters() const override { return nullptr; }
    std::vector<ModulePtr> getModulesInitializedWithErrors() const override { return {}; }

    std::shared_ptr<UiFakeFsmFactory> fsmFactory = std::make_shared<UiFakeFsmFactory>();

private:
    std::map<std::string, std::any> _realizations;
};

}  // namespace support::ui
