/*
 * Replaces tagged placeholders in a text with defined strings. process walks the text once from
 * left to right, asks placeholderAt whether a placeholder starts at the current position and looks
 * its tag up in the table that defineSubstitution fills.
 */
#include "core/localization/SubstitutionManager.h"

#include "core/localization/LocalizationError.h"

#include <algorithm>

namespace core::localization {

namespace {

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

void SubstitutionManager::defineSubstitution(const std::string& tag, const std::string& replacement)
{
    // all_of is true for an empty tag, so that case needs its own test.
    if (tag.empty() || !std::all_of(tag.begin(), tag.end(), isWordCharacter)) throw LocalizationError(BAD_TAG + tag);
    _dctSubstitutions[tag] = replacement;
}

std::optional<size_t> SubstitutionManager::placeholderAt(std::string_view text, size_t at) const
{
    const std::string_view separator = _replacementSeparator;
    if (text.substr(at).substr(0, separator.size()) != separator) return std::nullopt;
    const size_t wordStart = at + separator.size();
    size_t wordEnd = wordStart;
    while (wordEnd < text.size() && isWordCharacter(text[wordEnd])) ++wordEnd;
    // Longest word first, then shorter ones, for a separator that is itself a word character.
    for (size_t end = wordEnd; end > wordStart; --end)
        if (text.substr(end).substr(0, separator.size()) == separator) return end + separator.size() - at;
    return std::nullopt;
}

std::string SubstitutionManager::process(const std::string& text) const
{
    std::string result;
    size_t copied = 0;
    for (size_t at = 0; at < text.size();) {
        auto length = placeholderAt(text, at);
        if (!length) {
            ++at;
            continue;
        }
        // With "%" as separator, "%name%" has length 6: the tag starts one character in and is 6 -
        // 2 = 4 long.
        const std::string tag =
            text.substr(at + _replacementSeparator.size(), *length - 2 * _replacementSeparator.size());
        auto found = _dctSubstitutions.find(tag);
        if (found != _dctSubstitutions.end()) {
            result.append(text, copied, at - copied);
            result += found->second;
            copied = at + *length;
        }
        // An unknown placeholder stays in the text and is stepped over whole, closing separator
        // included. With only b defined, "%a%b%" comes out unchanged, because the scan resumes at
        // "b%".
        at += *length;
    }
    if (copied == 0) return text;
    result.append(text, copied);
    return result;
}

}  // namespace core::localization
