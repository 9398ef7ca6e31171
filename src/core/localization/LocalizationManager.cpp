#include "core/localization/LocalizationManager.h"

#include "core/common/logger/Logger.h"
#include "core/localization/LocalizationError.h"

#include <algorithm>

namespace core::localization {

using common::logger::Logger;

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The text of an element: its text and CDATA children joined.
std::string contentOf(const pugi::xml_node& element)
{
    std::string text;
    for (const auto& child : element.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
    return text;
}

}  // namespace

bool LocalizationManager::isLocale(const std::string& locale)
{
    const size_t dash = locale.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == locale.size())
        return false;
    return std::all_of(locale.begin(), locale.begin() + dash, isLetter) &&
           std::all_of(locale.begin() + dash + 1, locale.end(), isLetter);
}

std::string LocalizationManager::unescapeLineBreaks(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

LocalizationManager::LocalizationManager(IApplicationContext*, const std::string& baseUrl, const std::string& locale)
    : _baseUrl(baseUrl), _substitutionManager(std::make_unique<SubstitutionManager>())
{
    if (!_baseUrl.empty() && _baseUrl.back() == '/')
        _baseUrl.pop_back();
    _substitutionManager->setReplacementSeparator(SubstitutionManager::DEFAULT_SEPARATOR);
    _currentLocale = locale.empty() ? DEFAULT_LOCALE : locale;
    if (!locale.empty())
        registerLocale(locale);
    registerLocale(DEFAULT_LOCALE);
}

LocalizationManager::~LocalizationManager() = default;

void LocalizationManager::addXMLLanguageData(const pugi::xml_node& xLangData, const std::string& langCode)
{
    registerLocale(langCode);
    const pugi::xml_node root = xLangData.type() == pugi::node_document
                                    ? xLangData.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; })
                                    : xLangData;
    for (const auto& element : root.child("Texts").children()) {
        if (element.type() != pugi::node_element)
            continue;
        const pugi::xml_attribute key = element.attribute("key");
        if (!key)
            continue;
        _stringData[key.value()][langCode] = unescapeLineBreaks(contentOf(element));
    }
}

std::optional<std::string> LocalizationManager::getString(const std::string& id, const std::string& lang,
                                                          bool doSubstitutions)
{
    if (!_initialized)
        throw LocalizationError(NOT_INITIALIZED);
    const std::string locale = lang.empty() ? _currentLocale : lang;
    auto texts = _stringData.find(id);
    if (texts == _stringData.end()) {
        if (!id.empty())
            Logger::log("localization", "Cannot find string id", id);
        return std::nullopt;
    }
    auto text = texts->second.find(locale);
    if (text == texts->second.end() || text->second.empty()) {
        Logger::log("localization", "Cannot find data for language", locale, "with string id", id);
        if (locale == DEFAULT_LOCALE)
            return std::nullopt;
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
    if (regions != _supportedLocales.end()) {
        const auto& list = regions->second;
        next = std::find(list.begin(), list.end(), region) != list.end() ? locale : language + "-" + list.front();
    }
    if (next == _currentLocale)
        return;
    _currentLocale = next;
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
    _stringData.clear();
    _fallbacksDict.clear();
    _supportedLocales.clear();
    _substitutionManager->destroy();
}

std::pair<std::string, std::string> LocalizationManager::splitLocale(const std::string& locale)
{
    if (!isLocale(locale))
        throw LocalizationError(BAD_LOCALE);
    const size_t dash = locale.find('-');
    return {locale.substr(0, dash), locale.substr(dash + 1)};
}

void LocalizationManager::registerLocale(const std::string& locale)
{
    const auto [language, region] = splitLocale(locale);
    auto& regions = _supportedLocales[language];
    if (std::find(regions.begin(), regions.end(), region) == regions.end())
        regions.push_back(region);
}

}  // namespace core::localization
