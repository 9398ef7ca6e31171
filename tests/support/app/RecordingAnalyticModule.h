/*
 * Declares a module that offers the recording manager under the analytics interface and also gives
 * tests direct access to it.
 */
#pragma once

#include "core/modules/BaseModule.h"
#include "core/modules/BaseModuleInfo.h"
#include "support/app/RecordingAnalyticManager.h"

namespace support::app {

// Module 12, "AnalyticModule": publishes a RecordingAnalyticManager started from the
// "trellanAnalytic" record and writes the analytics user id into "trellanAnalyticUserId".
// Reports within initialize.
class RecordingAnalyticModule : public ::core::modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "AnalyticModule";
    static inline const std::string VERSION = "1.0.2";
    static inline const std::string TRELLAN_ANALYTIC = "trellanAnalytic";
    static inline const std::string TRELLAN_ANALYTIC_USER_ID = "trellanAnalyticUserId";
    static inline const std::string INTERFACE_IANALYTIC_MANAGER =
        ::platform::base::qualifiedName<::core::analytic::IAnalyticManager>();

    RecordingAnalyticModule();

    void initialize(::core::IApplicationContext& context,
                    std::shared_ptr<::core::modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    // Null until initialize has run. A second initialize would put a new manager here, so fetch it
    // again rather than keep an old copy.
    const std::shared_ptr<RecordingAnalyticManager>& manager() const { return _manager; }

private:
    // Shared with the users of the realization, so both sides see the same recorded calls.
    std::shared_ptr<RecordingAnalyticManager> _manager;
};

}  // namespace support::app
