#pragma once

#include "core/fsm/IFSMFactory.h"
#include "core/modules/BaseModule.h"

namespace core::fsm {

class DefaultFSMFactory;

// Publishes IFSMFactory; reports within initialize.
class FSMModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "FSMModule";
    static inline const std::string INTERFACE_FSMFACTORY = platform::base::qualifiedName<IFSMFactory>();

    FSMModule();

    // Needs the pool manager and the bus, published by the modules it depends on.
    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    std::shared_ptr<DefaultFSMFactory> _fsmFactory;
};

}  // namespace core::fsm
