#pragma once

#include "core/modules/IModule.h"
#include "platform/base/QualifiedName.h"

namespace core::modules {

// What a concrete module derives from. Its constructor calls addInterface<I>() for each
// service and sets _info; initialize ends with handleModuleInitialization(), at once or from
// the completion of its load.
class BaseModule : public IModule {
public:
    void initialize(IApplicationContext& context, std::shared_ptr<ModuleParameters> params) override;

    std::shared_ptr<IModuleInfo> getModuleInfo() const override { return _info; }
    const std::vector<std::string>& getInterfaces() const override { return _interfaces; }
    std::any getRealization(const std::string& interfaceName) const override;

    void destroy() override;
    // Why the module reported its start with errors; empty when it did not.
    const std::string& initializationError() const { return _initializationError; }

protected:
    void handleModuleInitialization();
    void handleModuleInitializationWithErrors(const std::string& reason = {});

    template <typename I>
    void addInterface()
    {
        _interfaces.push_back(platform::base::qualifiedName<I>());
    }

    std::vector<std::string> _interfaces;
    std::shared_ptr<IModuleInfo> _info;
    std::string _initializationError;
};

}  // namespace core::modules
