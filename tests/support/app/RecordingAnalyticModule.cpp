/*
 * Builds the recording manager when the module is initialized and hands it out by interface name.
 */
#include "support/app/RecordingAnalyticModule.h"

#include "core/Realization.h"
#include "platform/crypto/Guid.h"

namespace support::app {

RecordingAnalyticModule::RecordingAnalyticModule()
{
    _interfaces.push_back(INTERFACE_IANALYTIC_MANAGER);
    _info = std::make_shared<::core::modules::BaseModuleInfo>(MODULE_NAME, VERSION);
}

void RecordingAnalyticModule::initialize(::core::IApplicationContext& context,
                                         std::shared_ptr<::core::modules::ModuleParameters> params)
{
    BaseModule::initialize(context, params);
    _manager = std::make_shared<RecordingAnalyticManager>();
    const auto* info = params ? params->get<::core::analytic::TAInfo>(TRELLAN_ANALYTIC) : nullptr;
    // Without params or without the record the manager still exists, but its initialized() stays
    // false.
    if (info) _manager->initialize(*info, nullptr);
    if (params) params->set(TRELLAN_ANALYTIC_USER_ID, ::platform::crypto::Guid::create());
    // Comes last, so the manager and the user id are in place when initialization is reported.
    handleModuleInitialization();
}

std::any RecordingAnalyticModule::getRealization(const std::string& interfaceName) const
{
    // Any other name gets an empty std::any.
    if (interfaceName != INTERFACE_IANALYTIC_MANAGER) return {};
    return ::core::makeRealization<::core::analytic::IAnalyticManager>(_manager);
}

}  // namespace support::app
