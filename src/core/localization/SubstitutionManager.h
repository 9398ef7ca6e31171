#pragma once

#include "core/localization/ISubstitutionManager.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace core::localization {

// A placeholder is the separator, one or more word characters (letters, digits, "_") and the
// separator again. Replacements go in literally and are not searched for placeholders again.
class SubstitutionManager : public ISubstitutionManager {
public:
    static inline const std::string DEFAULT_SEPARATOR = "%";
    static inline const std::string BAD_TAG = "SubstitutionManager: bad tag value: ";

    // Throws LocalizationError when the tag is not one word.
    void defineSubstitution(const std::string& tag, const std::string& replacement) override;
    std::string process(const std::string& text) const override;

    void setReplacementSeparator(const std::string& separator) override { _replacementSeparator = separator; }
    const std::string& replacementSeparator() const override { return _replacementSeparator; }

    void destroy() override { _dctSubstitutions.clear(); }

private:
    // The length of the placeholder that starts at text[at], if one does.
    std::optional<size_t> placeholderAt(std::string_view text, size_t at) const;

    std::string _replacementSeparator = DEFAULT_SEPARATOR;
    std::unordered_map<std::string, std::string> _dctSubstitutions;
};

}  // namespace core::localization
