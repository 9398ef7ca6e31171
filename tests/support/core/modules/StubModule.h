/*
 * Stands in for a real module in tests of module start-up, dependency order and lookup.
 * Initialisation stores what it was given, logs the name, runs the test's hook and then reports
 * the result, unless `async` leaves that to complete(). The public flags steer this and can be
 * changed at any time before the step that reads them.
 */
#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support::core::modules {

// A module of any name and dependencies that records when it starts and serves one string per
// interface it declares. An asynchronous one reports only when complete() is called.
class StubModule : public ::core::modules::BaseModule {
public:
    struct Info : ::core::modules::BaseModuleInfo {
        Info(const std::string& name, const std::string& version, const std::vector<std::string>& dependencies)
            : BaseModuleInfo(name, version)
        {
            for (const auto& dependency : dependencies) addDependency(dependency);
        }
        // Gives tests a writable reference, so dependencies can still be changed after
        // construction.
        std::vector<std::string>& dependences() { return _dependences; }
    };

    StubModule(const std::string& name, std::vector<std::string> dependencies = {},
               std::vector<std::string> interfaces = {}, std::string version = "1.0.0")
    {
        _info = std::make_shared<Info>(name, version, dependencies);
        _interfaces = std::move(interfaces);
    }

    void initialize(::core::IApplicationContext& context,
                    std::shared_ptr<::core::modules::ModuleParameters> params) override
    {
        context_ = &context;
        params_ = std::move(params);
        if (startLog) startLog->push_back(name());
        // Runs before the flags below are read, so the hook can still set `async` to hold back the
        // report or `withErrors` to change it.
        if (onInitialize) onInitialize(*this);
        if (!async) report();
    }

    std::any getRealization(const std::string& interfaceName) const override
    {
        if (!serving) return {};
        // A module "a" that declares "I" answers "a:I", so a test can tell which module served the
        // request; an undeclared name gives an empty result.
        for (const auto& declared : _interfaces)
            if (declared == interfaceName)
                return ::core::makeRealization(std::make_shared<std::string>(name() + ":" + interfaceName));
        return {};
    }

    void destroy() override
    {
        if (destroyLog) destroyLog->push_back(name());
    }

    void complete() { report(); }
    void report() { withErrors ? handleModuleInitializationWithErrors() : handleModuleInitialization(); }

    const std::string& name() const { return _info->getName(); }
    int state() const { return _info->getModuleState().getState(); }
    // The cast holds because the constructor always stores an Info in `_info`.
    Info& info() { return static_cast<Info&>(*_info); }

    bool async = false;
    bool withErrors = false;
    bool serving = true;
    // The logs belong to the test and must outlive their use here; several modules can share one
    // to record their relative order.
    std::vector<std::string>* startLog = nullptr;
    std::vector<std::string>* destroyLog = nullptr;
    std::function<void(StubModule&)> onInitialize;
    ::core::IApplicationContext* context_ = nullptr;
    std::shared_ptr<::core::modules::ModuleParameters> params_;
};

}  // namespace support::core::modules
