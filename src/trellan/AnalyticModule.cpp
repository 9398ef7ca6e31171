/*
 * Turns the start parameters of the application into a running analytics manager. initialize looks
 * up the record, starts a manager with it, stores the user id for other modules and then reports
 * the result. getRealization hands the manager out, and gives an empty value until that start has
 * succeeded.
 */
#include "trellan/AnalyticModule.h"

#include "core/Realization.h"
#include "core/analytic/GAInfo.h"
#include "core/common/logger/ErrorLog.h"
#include "core/modules/BaseModuleInfo.h"
#include "trellan/analytics/sdk/Events.h"

namespace trellan {

AnalyticModule::AnalyticModule()
{
    _interfaces.push_back(INTERFACE_IANALYTIC_MANAGER);
    _info = std::make_shared<core::modules::BaseModuleInfo>(MODULE_NAME, VERSION);
}

std::shared_ptr<AnalyticManager> AnalyticModule::createManager()
{
    return std::make_shared<AnalyticManager>();
}

void AnalyticModule::initialize(core::IApplicationContext& context,
                                std::shared_ptr<core::modules::ModuleParameters> params)
{
    BaseModule::initialize(context, params);
    const auto* info = params ? params->get<core::analytic::TAInfo>(TRELLAN_ANALYTIC) : nullptr;
    if (!info) {
        core::common::logger::ErrorLog::add(NO_RECORD);
        handleModuleInitializationWithErrors(NO_RECORD);
        return;
    }
    auto manager = createManager();
    // The web-analytics record is optional. When it is absent, get gives null and the manager
    // receives a null gaInfo.
    const auto* gaInfo = params->get<std::shared_ptr<core::analytic::GAInfo>>(GOOGLE_ANALYTIC);
    manager->initialize(*info, gaInfo ? *gaInfo : nullptr);
    // Stored only after the start, so if initialize throws, the member stays null and nothing
    // half-started is published.
    _analyticManager = std::move(manager);
    // Must follow the manager's start, because environment() throws before it, and must precede
    // the success report, so that whoever reacts to the report finds the id.
    params->set(TRELLAN_ANALYTIC_USER_ID, analytics::sdk::Events::environment()->userId());
    handleModuleInitialization();
}

std::any AnalyticModule::getRealization(const std::string& interfaceName) const
{
    if (interfaceName != INTERFACE_IANALYTIC_MANAGER || !_analyticManager) return {};
    return core::makeRealization<core::analytic::IAnalyticManager>(_analyticManager);
}

}  // namespace trellan
