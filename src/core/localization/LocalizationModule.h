#pragma once

#include "core/localization/LocalizationManager.h"
#include "core/modules/BaseModule.h"

namespace core::localization {

// Publishes ILocalizationManager and reports itself started only once the texts have loaded, with
// errors when not even the English texts load.
class LocalizationModule : public modules::BaseModule {
public:
    static inline const std::string MODULE_NAME = "LocalizationModule";
    static inline const std::string INTERFACE_ILOCALIZATION_MANAGER =
        platform::base::qualifiedName<ILocalizationManager>();
    static inline const std::string PARAM_BASE_URL = "param.LocalizationModule.BaseAppLocation";
    static inline const std::string PARAM_LOCALE = "param.LocalizationManager.CurrentLocale";
    static inline const std::string NO_BASE_URL = "There is not default app location defined!";
    static inline const std::string NO_LOCALE = "There are not supported locales defined!";
    LocalizationModule();

    // Throws LocalizationError when the base location or the locale parameter is missing.
    void initialize(IApplicationContext& context, std::shared_ptr<modules::ModuleParameters> params) override;
    std::any getRealization(const std::string& interfaceName) const override;
    void destroy() override;

private:
    void onManagerComplete(platform::events::Event& event);
    void onManagerError(platform::events::Event& event);

    std::shared_ptr<LocalizationManager> _localizationManager;
};

}  // namespace core::localization
