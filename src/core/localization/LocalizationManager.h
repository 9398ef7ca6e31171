#pragma once

#include "core/localization/ILocalizationManager.h"
#include "core/localization/SubstitutionManager.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {
class IApplicationContext;
}

namespace core::localization {

// Texts by key and locale, loaded from <base>/data/locale/<locale>/localization.xml for the
// current locale and for "en-US", which every lookup falls back to.
class LocalizationManager : public ILocalizationManager {
public:
    static inline const std::string MANAGER_TOPIC = "localization_manager";
    static inline const std::string DEFAULT_LOCALE = "en-US";
    static inline const std::string PATH_TO_FALLBACKS = "/data/locale/fallbacks.xml";
    static inline const std::string BAD_LOCALE = "Something wrong with locale formatting";
    static inline const std::string NOT_INITIALIZED = "Localization module is not initialized";

    // Letters, one "-", letters ("en-US"). Nothing else may reach a file path.
    static bool isLocale(const std::string& locale);
    // The line feed for every backslash-n pair; nothing else is unescaped.
    static std::string unescapeLineBreaks(const std::string& text);

    // Throws LocalizationError for a locale that is not of the form "en-US".
    LocalizationManager(IApplicationContext* context, const std::string& baseUrl, const std::string& locale = "");
    ~LocalizationManager() override;

    void addXMLLanguageData(const pugi::xml_node& xLangData, const std::string& langCode) override;
    std::optional<std::string> getString(const std::string& id, const std::string& lang = "",
                                         bool doSubstitutions = false) override;
    void defineSubstitution(const std::string& tag, const std::string& replacement) override;

    const std::string& currentLanguage() const override { return _currentLocale; }
    void               setCurrentLanguage(const std::string& locale) override;

    const std::string& replacementSeparator() const override;
    void               setReplacementSeparator(const std::string& separator) override;

    bool initialized() const override { return _initialized; }
    void setInitialized(bool initialized) override { _initialized = initialized; }

    void destroy() override;

private:
    static std::pair<std::string, std::string> splitLocale(const std::string& locale);
    void registerLocale(const std::string& locale);

    std::string                                                            _baseUrl;
    std::string                                                            _currentLocale;
    std::map<std::string, std::vector<std::string>>                        _supportedLocales;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _stringData;
    std::map<std::string, std::string>                                     _fallbacksDict;
    bool                                                                   _isUsingFallback = false;
    bool                                                                   _initialized = false;
    std::unique_ptr<ISubstitutionManager>                                  _substitutionManager;
};

}  // namespace core::localization
