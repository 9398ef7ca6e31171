#pragma once

#include "core/assets/fileManager/IFile.h"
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
}  // namespace core
namespace core::assets::fileManager {
class IFileManager;
}  // namespace core::assets::fileManager
namespace core::assets::resourceManager {
class BatchResourceLoader;
class IResourceManager;
}  // namespace core::assets::resourceManager
namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus

namespace core::localization {

// The old and the new locale of a "change" on the bus.
struct LanguageChange {
    std::string oldLanguage;
    std::string newLanguage;
};

// Texts by key and locale, loaded from <base>/data/locale/<locale>/localization.xml for the
// current locale and for "en-US", which every lookup falls back to. A locale without a file
// falls back through the optional <base>/data/locale/fallbacks.xml, then to "en-US". Sends
// "complete" once the texts are in, or "error" when even the "en-US" file cannot be read.
class LocalizationManager : public ILocalizationManager {
public:
    static inline const std::string MANAGER_TOPIC = "localization_manager";
    static inline const std::string DEFAULT_LOCALE = "en-US";
    static inline const std::string PATH_TO_FALLBACKS = "/data/locale/fallbacks.xml";
    static inline const std::string LOCALE_FOLDER = "/data/locale/";
    static inline const std::string LOCALE_FILE = "/localization.xml";
    static inline const std::string BAD_LOCALE = "Something wrong with locale formatting";
    static inline const std::string NOT_INITIALIZED = "Localization module is not initialized";
    static inline const std::string FILE_ERROR = "Localization file error";

    // Letters, one "-", letters ("en-US"). Nothing else may reach a file path.
    static bool isLocale(const std::string& locale);
    // The line feed for every backslash-n pair; nothing else is unescaped.
    static std::string unescapeLineBreaks(const std::string& text);

    // Throws LocalizationError for a locale that is not of the form "en-US".
    LocalizationManager(IApplicationContext* context, const std::string& baseUrl, const std::string& locale = "");
    ~LocalizationManager() override;

    // The file of a locale's texts under the base location.
    std::string localeFilePath(const std::string& locale) const;

    void init() override;
    void addXMLLanguageData(const pugi::xml_node& xLangData, const std::string& langCode) override;
    std::optional<std::string> getString(const std::string& id, const std::string& lang = "",
                                         bool doSubstitutions = false) override;
    void defineSubstitution(const std::string& tag, const std::string& replacement) override;

    const std::string& currentLanguage() const override { return _currentLocale; }
    void setCurrentLanguage(const std::string& locale) override;

    const std::string& replacementSeparator() const override;
    void setReplacementSeparator(const std::string& separator) override;

    bool initialized() const override { return _initialized; }
    void setInitialized(bool initialized) override { _initialized = initialized; }

    void destroy() override;

private:
    using BatchPtr = std::shared_ptr<assets::resourceManager::BatchResourceLoader>;
    using FilePtr = std::shared_ptr<assets::fileManager::IFile>;

    static std::pair<std::string, std::string> splitLocale(const std::string& locale);
    void registerLocale(const std::string& locale);

    FilePtr makeFile(const std::string& path) const;
    BatchPtr makeBatch(const std::vector<FilePtr>& files,
                       void (LocalizationManager::*onComplete)(platform::events::Event&),
                       void (LocalizationManager::*onError)(platform::events::Event&));
    void stopListening(const BatchPtr& batch);
    // Destroyed at once but freed only with the manager: a batch may be in its own dispatch.
    void discard(BatchPtr& batch);

    void loadFallbacks();
    void onFallbacksLoaded(platform::events::Event& event);
    void onFallbacksFailed(platform::events::Event& event);
    void readFallbacks(const pugi::xml_document& document);
    void loadLocaleFiles();
    void onLocaleFilesLoaded(platform::events::Event& event);
    void onLocaleFilesFailed(platform::events::Event& event);
    void takeFallbackLocale();

    std::shared_ptr<eventbus::IVelEventBus> _eventBus;
    std::shared_ptr<assets::resourceManager::IResourceManager> _resourceManager;
    std::shared_ptr<assets::fileManager::IFileManager> _fileManager;
    BatchPtr _fallbacksBatchLoader;
    BatchPtr _batchLoader;
    std::vector<BatchPtr> _discardedBatches;
    FilePtr _fallbacksFile;
    std::map<std::string, FilePtr> _filesToLoad;

    std::string _baseUrl;
    std::string _currentLocale;
    std::map<std::string, std::vector<std::string>> _supportedLocales;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _stringData;
    std::map<std::string, std::string> _fallbacksDict;
    bool _isUsingFallback = false;
    bool _initialized = false;
    std::unique_ptr<ISubstitutionManager> _substitutionManager;
};

}  // namespace core::localization
