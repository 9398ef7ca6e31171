#pragma once

#include "platform/events/EventDispatcher.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace core::localization {

// Every shown text by key. Sends "complete" once its texts are loaded.
class ILocalizationManager : public platform::events::EventDispatcher {
public:
    virtual void init() = 0;
    // The texts of one parsed locale file, under a locale such as "en-US".
    virtual void addXMLLanguageData(const pugi::xml_node& xLangData, const std::string& langCode) = 0;
    // The text of the key in lang (the current locale when empty), else in "en-US"; nothing when
    // no text is found. Throws LocalizationError before the texts are loaded.
    virtual std::optional<std::string> getString(const std::string& id, const std::string& lang = "",
                                                 bool doSubstitutions = false) = 0;
    virtual void defineSubstitution(const std::string& tag, const std::string& replacement) = 0;

    virtual const std::string& currentLanguage() const = 0;
    virtual void setCurrentLanguage(const std::string& locale) = 0;

    virtual const std::string& replacementSeparator() const = 0;
    virtual void setReplacementSeparator(const std::string& separator) = 0;

    virtual bool initialized() const = 0;
    virtual void setInitialized(bool initialized) = 0;

    virtual void destroy() = 0;
};

}  // namespace core::localization
