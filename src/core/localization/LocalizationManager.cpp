/*
 * Loads the texts of the current locale and of "en-US" and answers lookups by key. init() reads
 * the fallbacks file and, whether or not that works, goes on to the locale files; on success they
 * are parsed into _stringData, _initialized is set and "complete" goes out. A failure switches the
 * current locale and loads again, until "en-US" itself fails and an error is sent. The steps are
 * chained by batch callbacks that find their batch and files in members, so these must be set
 * before load().
 */
#include "core/localization/LocalizationManager.h"

#include "core/IApplicationContext.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/IFileManager.h"
#include "core/assets/resourceManager/BatchResourceLoader.h"
#include "core/assets/resourceManager/IResourceManager.h"
#include "core/common/logger/Logger.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/localization/LocalizationError.h"
#include "platform/net/UrlLoaderEvents.h"

#include <algorithm>
#include <cstdint>

namespace core::localization {

using assets::fileManager::FileInfo;
using assets::resourceManager::BatchResourceLoader;
using common::logger::Logger;
using platform::events::Event;

namespace {

// ASCII letters only, whatever the C locale says.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The text of an element: its text and CDATA children joined.
std::string contentOf(const pugi::xml_node& element)
{
    std::string text;
    for (const auto& child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}

}  // namespace

bool LocalizationManager::isLocale(const std::string& locale)
{
    const size_t dash = locale.find('-');
    // Both sides of the first dash must be non-empty, so "en", "-US" and "en-" fail here;
    // "en-US-x" fails below, because its second dash is not a letter.
    if (dash == std::string::npos || dash == 0 || dash + 1 == locale.size()) return false;
    return std::all_of(locale.begin(), locale.begin() + dash, isLetter) &&
           std::all_of(locale.begin() + dash + 1, locale.end(), isLetter);
}

std::string LocalizationManager::unescapeLineBreaks(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The four characters a, backslash, n, b become three: a, line feed, b. A backslash at the
        // very end is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

LocalizationManager::LocalizationManager(IApplicationContext* context, const std::string& baseUrl,
                                         const std::string& locale)
    : _baseUrl(baseUrl), _substitutionManager(std::make_unique<SubstitutionManager>())
{
    // Without a context the services stay null: texts can still be added through
    // addXMLLanguageData(), but init() needs the file and resource managers.
    if (context) {
        _eventBus = context->getRealization<eventbus::IVelEventBus>();
        _resourceManager = context->getRealization<assets::resourceManager::IResourceManager>();
        _fileManager = context->getRealization<assets::fileManager::IFileManager>();
    }
    // The path constants begin with a slash, so "/app/" is cut to "/app" to avoid a double one.
    if (!_baseUrl.empty() && _baseUrl.back() == '/') _baseUrl.pop_back();
    _substitutionManager->setReplacementSeparator(SubstitutionManager::DEFAULT_SEPARATOR);
    _currentLocale = locale.empty() ? DEFAULT_LOCALE : locale;
    // Registered before the default, because the first region of a language is the one
    // setCurrentLanguage() picks for an unknown region: starting with "en-GB" gives GB, US, so
    // "en-AU" becomes "en-GB". A malformed locale throws here.
    if (!locale.empty()) registerLocale(locale);
    registerLocale(DEFAULT_LOCALE);
}

LocalizationManager::~LocalizationManager()
{
    destroy();
}

std::string LocalizationManager::localeFilePath(const std::string& locale) const
{
    if (!isLocale(locale)) throw LocalizationError(BAD_LOCALE);
    return _baseUrl + LOCALE_FOLDER + locale + LOCALE_FILE;
}

void LocalizationManager::init()
{
    loadFallbacks();
}

void LocalizationManager::addXMLLanguageData(const pugi::xml_node& xLangData, const std::string& langCode)
{
    // Throws for a malformed code before any text is stored.
    registerLocale(langCode);
    // Accepts a whole document or its root element; in a document, declarations and comments
    // before the root are passed over.
    const pugi::xml_node root =
        xLangData.type() == pugi::node_document
            ? xLangData.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; })
            : xLangData;
    for (const auto& element : root.child("Texts").children()) {
        if (element.type() != pugi::node_element) continue;
        const pugi::xml_attribute key = element.attribute("key");
        if (!key) continue;
        // A key that comes again for the same locale replaces the earlier text.
        _stringData[key.value()][langCode] = unescapeLineBreaks(contentOf(element));
    }
}

std::optional<std::string> LocalizationManager::getString(const std::string& id, const std::string& lang,
                                                          bool doSubstitutions)
{
    if (!_initialized) throw LocalizationError(NOT_INITIALIZED);
    const std::string locale = lang.empty() ? _currentLocale : lang;
    auto texts = _stringData.find(id);
    if (texts == _stringData.end()) {
        if (!id.empty()) Logger::log("localization", "Cannot find string id", id);
        return std::nullopt;
    }
    auto text = texts->second.find(locale);
    // An empty text counts as missing, so an entry left untranslated shows the "en-US" text.
    if (text == texts->second.end() || text->second.empty()) {
        Logger::log("localization", "Cannot find data for language", locale, "with string id", id);
        // Ends the recursion: a miss in "fr-FR" is retried once with "en-US", and a miss there
        // gives nothing.
        if (locale == DEFAULT_LOCALE) return std::nullopt;
        return getString(id, DEFAULT_LOCALE, doSubstitutions);
    }
    return doSubstitutions ? _substitutionManager->process(text->second) : text->second;
}

void LocalizationManager::defineSubstitution(const std::string& tag, const std::string& replacement)
{
    _substitutionManager->defineSubstitution(tag, replacement);
}

void LocalizationManager::setCurrentLanguage(const std::string& locale)
{
    const auto [language, region] = splitLocale(locale);
    std::string next = DEFAULT_LOCALE;
    auto regions = _supportedLocales.find(language);
    // A known region is taken as asked, an unknown one becomes the first registered for its
    // language, and an unknown language becomes "en-US". With "fr-CA" and "en-US" registered,
    // "fr-FR" gives "fr-CA" and "de-DE" gives "en-US". The list is never empty, as
    // registerLocale() adds a region to each language it creates. No files are loaded here.
    if (regions != _supportedLocales.end()) {
        const auto& list = regions->second;
        next = std::find(list.begin(), list.end(), region) != list.end() ? locale : language + "-" + list.front();
    }
    if (next == _currentLocale) return;
    LanguageChange change{_currentLocale, next};
    // Set before the dispatch, so a listener asking currentLanguage() gets the new locale.
    _currentLocale = next;
    if (_eventBus) _eventBus->dispatchBusEventWith(Event::CHANGE, change);
}

const std::string& LocalizationManager::replacementSeparator() const
{
    return _substitutionManager->replacementSeparator();
}

void LocalizationManager::setReplacementSeparator(const std::string& separator)
{
    _substitutionManager->setReplacementSeparator(separator);
}

void LocalizationManager::destroy()
{
    // The batches go first, so that their callbacks are removed before the data they work on is
    // cleared.
    discard(_fallbacksBatchLoader);
    discard(_batchLoader);
    _discardedBatches.clear();
    _fallbacksFile.reset();
    _filesToLoad.clear();
    _stringData.clear();
    _fallbacksDict.clear();
    _supportedLocales.clear();
    _substitutionManager->destroy();
}

std::pair<std::string, std::string> LocalizationManager::splitLocale(const std::string& locale)
{
    if (!isLocale(locale)) throw LocalizationError(BAD_LOCALE);
    const size_t dash = locale.find('-');
    return {locale.substr(0, dash), locale.substr(dash + 1)};
}

void LocalizationManager::registerLocale(const std::string& locale)
{
    const auto [language, region] = splitLocale(locale);
    auto& regions = _supportedLocales[language];
    // Keeps the order of registration and holds each region once.
    if (std::find(regions.begin(), regions.end(), region) == regions.end()) regions.push_back(region);
}

LocalizationManager::FilePtr LocalizationManager::makeFile(const std::string& path) const
{
    // Read as bytes and kept out of the file manager's cache: the texts are parsed once here.
    return _fileManager->createFileFromFileInfo(std::make_shared<FileInfo>(path, FileInfo::BINARY_TYPE), false);
}

LocalizationManager::BatchPtr LocalizationManager::makeBatch(const std::vector<FilePtr>& files,
                                                             void (LocalizationManager::*onComplete)(Event&),
                                                             void (LocalizationManager::*onError)(Event&))
{
    // The batch is returned unstarted: the caller stores it in its member and then calls load(),
    // since the callbacks reach it through that member.
    auto batch = std::make_shared<BatchResourceLoader>(*_resourceManager);
    for (const auto& file : files) batch->add(file);
    batch->addEventListener(Event::COMPLETE, this, onComplete);
    batch->addEventListener(Event::ERROR, this, onError);
    return batch;
}

void LocalizationManager::stopListening(const BatchPtr& batch)
{
    // Names the callbacks of both kinds of batch, so callers need not know which kind they hold.
    batch->removeEventListener(Event::COMPLETE, this, &LocalizationManager::onFallbacksLoaded);
    batch->removeEventListener(Event::ERROR, this, &LocalizationManager::onFallbacksFailed);
    batch->removeEventListener(Event::COMPLETE, this, &LocalizationManager::onLocaleFilesLoaded);
    batch->removeEventListener(Event::ERROR, this, &LocalizationManager::onLocaleFilesFailed);
}

void LocalizationManager::discard(BatchPtr& batch)
{
    if (!batch) return;
    stopListening(batch);
    batch->destroy();
    // The move leaves the caller's member null, so discarding it again returns at once.
    _discardedBatches.push_back(std::move(batch));
}

void LocalizationManager::loadFallbacks()
{
    // Also reached from onLocaleFilesFailed(), so entries of an earlier read are dropped first.
    _fallbacksDict.clear();
    discard(_fallbacksBatchLoader);
    _fallbacksFile = makeFile(_baseUrl + PATH_TO_FALLBACKS);
    _fallbacksBatchLoader =
        makeBatch({_fallbacksFile}, &LocalizationManager::onFallbacksLoaded, &LocalizationManager::onFallbacksFailed);
    _fallbacksBatchLoader->load();
}

void LocalizationManager::onFallbacksLoaded(Event&)
{
    stopListening(_fallbacksBatchLoader);
    const auto* bytes = _fallbacksFile->contentAs<std::vector<uint8_t>>();
    pugi::xml_document document;
    // The fallbacks are optional: empty or unreadable content leaves the dictionary empty and
    // loading goes on.
    if (bytes && !bytes->empty()) {
        if (document.load_buffer(bytes->data(), bytes->size()))
            readFallbacks(document);
        else
            Logger::log("localization", "Can't read fallbacks xml file");
    }
    loadLocaleFiles();
}

void LocalizationManager::onFallbacksFailed(Event&)
{
    stopListening(_fallbacksBatchLoader);
    Logger::log("localization", "Can't load fallbacks xml file");
    loadLocaleFiles();
}

void LocalizationManager::readFallbacks(const pugi::xml_document& document)
{
    for (const auto& entry : document.document_element().children()) {
        if (entry.type() != pugi::node_element) continue;
        const std::string prefix = entry.attribute("prefix").value();
        const std::string locale = entry.attribute("locale").value();
        // The value may become the current locale, and localeFilePath() would throw on a bad one.
        // The prefix is later compared with the language part alone, so "fr" can match and "fr-FR"
        // cannot. The last entry for a prefix wins.
        if (isLocale(locale))
            _fallbacksDict[prefix] = locale;
        else
            Logger::log("localization", "Ignoring fallback", prefix, "to a bad locale", locale);
    }
}

void LocalizationManager::loadLocaleFiles()
{
    _filesToLoad.clear();
    _filesToLoad[DEFAULT_LOCALE] = makeFile(localeFilePath(DEFAULT_LOCALE));
    // "fr-FR" asks for two files, "en-US" for just one.
    if (_currentLocale != DEFAULT_LOCALE) _filesToLoad[_currentLocale] = makeFile(localeFilePath(_currentLocale));
    std::vector<FilePtr> files;
    for (const auto& [locale, file] : _filesToLoad) files.push_back(file);
    discard(_batchLoader);
    _batchLoader =
        makeBatch(files, &LocalizationManager::onLocaleFilesLoaded, &LocalizationManager::onLocaleFilesFailed);
    _batchLoader->load();
}

void LocalizationManager::onLocaleFilesLoaded(Event& event)
{
    stopListening(_batchLoader);
    std::map<std::string, pugi::xml_document> documents;
    for (const auto& [locale, file] : _filesToLoad) {
        const auto* bytes = file->contentAs<std::vector<uint8_t>>();
        // An empty file is skipped without counting as a failure; lookups in that locale then fall
        // back to "en-US".
        if (!bytes || bytes->empty()) continue;
        if (!documents[locale].load_buffer(bytes->data(), bytes->size())) {
            // A file that does not parse counts as missing, so that the fallbacks apply.
            Logger::log("localization", "Can't read locale file", file->path());
            // Must be followed by the return, as the handler clears the _filesToLoad map this loop
            // walks over.
            onLocaleFilesFailed(event);
            return;
        }
    }
    // Texts are added only after each document has parsed, so a broken file leaves no half-loaded
    // set behind.
    for (const auto& [locale, document] : documents) addXMLLanguageData(document, locale);
    _initialized = true;
    dispatchEventWith(Event::COMPLETE);
}

void LocalizationManager::onLocaleFilesFailed(Event&)
{
    Logger::log("Can't find locale file");
    discard(_batchLoader);
    _filesToLoad.clear();
    // The chain of retries ends here. With "fr" mapped to "fr-CA", a failing "fr-FR" leads to
    // "fr-CA", a second failure to "en-US", and a third to this error, sent on the bus and then to
    // the manager's own listeners.
    if (_currentLocale == DEFAULT_LOCALE) {
        Logger::log(FILE_ERROR);
        if (_eventBus) {
            Event error(Event::ERROR, false, platform::net::ErrorData{FILE_ERROR});
            _eventBus->dispatchEvent(error, platform::eventbus::Topic(MANAGER_TOPIC));
        }
        dispatchEventWith(Event::ERROR, false,
                          platform::net::ErrorData{FILE_ERROR + ": " + localeFilePath(DEFAULT_LOCALE)});
        return;
    }
    // The flag is never cleared, so at most one mapping is followed before "en-US" is tried.
    if (_isUsingFallback) {
        _currentLocale = DEFAULT_LOCALE;
        loadFallbacks();
        return;
    }
    takeFallbackLocale();
    loadLocaleFiles();
}

void LocalizationManager::takeFallbackLocale()
{
    const std::string language = _currentLocale.substr(0, _currentLocale.find('-'));
    auto fallback = _fallbacksDict.find(language);
    if (fallback == _fallbacksDict.end()) {
        // The flag can stay off, because the next failure is caught by the "en-US" check before
        // the flag is read.
        _currentLocale = DEFAULT_LOCALE;
        return;
    }
    // Assigned directly, so no "change" goes out; after "complete", currentLanguage() may differ
    // from the locale asked for.
    _currentLocale = fallback->second;
    _isUsingFallback = true;
}

}  // namespace core::localization
