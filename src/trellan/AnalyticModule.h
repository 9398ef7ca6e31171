#pragma once

#include "core/modules/BaseModule.h"
#include "trellan/AnalyticManager.h"

namespace trellan {

// Module 12: starts the analytics client from the "trellanAnalytic" record and publishes the
// manager. Reports within initialize; without a record it reports with errors and publishes nothing.
class AnalyticModule : public core::modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "AnalyticModule";
    static inline const std::string VERSION = "1.0.2";
    static inline const std::string TRELLAN_ANALYTIC = "trellanAnalytic";
    static inline const std::string GOOGLE_ANALYTIC = "googleAnalytic";
    static inline const std::string TRELLAN_ANALYTIC_USER_ID = "trellanAnalyticUserId";
    static inline const std::string INTERFACE_IANALYTIC_MANAGER =
        platform::base::qualifiedName<core::analytic::IAnalyticManager>();
    static inline const std::string NO_RECORD =
        "AnalyticModule: no analytics record under \"trellanAnalytic\"; analytics is off for this run.";

    AnalyticModule();

    void initialize(core::IApplicationContext& context,
                    std::shared_ptr<core::modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;

protected:
    // The manager to start; tests give one with their own factory.
    virtual std::shared_ptr<AnalyticManager> createManager();

private:
    std::shared_ptr<AnalyticManager> _analyticManager;
};

}  // namespace trellan
