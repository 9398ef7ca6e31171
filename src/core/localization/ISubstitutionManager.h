/*
 * Defines how tags are paired with replacements and then filled into a text, which process() takes
 * by const reference and returns as a new string.
 */
#pragma once

#include <string>

namespace core::localization {

// Fills placeholders such as "%OPPONENT_NAME%" in texts.
class ISubstitutionManager {
public:
    virtual ~ISubstitutionManager() = default;

    virtual void defineSubstitution(const std::string& tag, const std::string& replacement) = 0;
    virtual std::string process(const std::string& text) const = 0;

    // The separator stands on both sides of a tag, as "%" does in "%OPPONENT_NAME%".
    virtual void setReplacementSeparator(const std::string& separator) = 0;
    virtual const std::string& replacementSeparator() const = 0;

    virtual void destroy() = 0;
};

}  // namespace core::localization
