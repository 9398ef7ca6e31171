/*
 * Checks an event message field by field and throws at the first one that fails. The event name
 * comes first, then the three identifiers, then the payload entries, so a bad name hides every
 * later error. The limits come from the settings held by the object, and all length tests go
 * through longer().
 */
#include "trellan/analytics/sdk/impl/validation/ValidatorBase.h"

#include "core/ui/components/textfield/Utf16.h"

#include <stdexcept>

namespace trellan::analytics::sdk::impl::validation {

namespace {

bool isBlank(const std::string& text)
{
    // Empty text has no such character either, so it is blank too.
    return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

std::size_t utf16Length(const std::string& text)
{
    // An "é" is two bytes in UTF-8 but counts 1 here; a character beyond U+FFFF counts 2.
    return core::ui::components::textfield::Utf16::fromUtf8(text).size();
}

bool longer(const std::string& text, int limit)
{
    // A text exactly at the limit passes: with a limit of 5, "abcde" is accepted and "abcdef" is
    // not.
    return utf16Length(text) > static_cast<std::size_t>(limit);
}

}  // namespace

void ValidatorBase::assertKeyNotNull(const std::string& key)
{
    if (isBlank(key)) throw std::invalid_argument("Key must not be null.");
}

void ValidatorBase::assertIsValid(const model::EventMessage& message) const
{
    assertValidEventName(message.eventName);
    assertValueLengthLimit("AppId", message.appId);
    assertValueLengthLimit("HostId", message.hostId);
    assertValueLengthLimit("SDK", message.SDK);
    assertValidPayloadValues(message.payload);
}

void ValidatorBase::assertValidEventName(const std::optional<std::string>& eventName) const
{
    // The test for a missing name must stand first, because an empty optional may not be
    // dereferenced. Missing, empty and all-space names give the same error.
    if (!eventName || isBlank(*eventName)) throw std::invalid_argument("EventName must not be null.");
    if (longer(*eventName, _settings.maxEventNameLength()))
        throw std::invalid_argument("Event names must be less than " + std::to_string(_settings.maxEventNameLength()) +
                                    " characters.");
}

void ValidatorBase::assertValidPayloadValues(const model::Payload& payload) const
{
    for (const auto& [key, value] : payload.entries()) {
        // Both key checks run before the value is looked at, so a bad key is reported even when
        // its value is null.
        assertKeyNotNull(key);
        assertKeyLengthLimit(key);
        assertValidPayloadValue(key, value);
    }
}

void ValidatorBase::assertKeyLengthLimit(const std::string& key) const
{
    if (longer(key, _settings.maxPayloadKeyLength()))
        throw std::invalid_argument("Key must be less than " + std::to_string(_settings.maxPayloadKeyLength()) +
                                    " characters.");
}

void ValidatorBase::assertValidPayloadValue(const std::string& key, const model::PayloadValue& value) const
{
    if (std::holds_alternative<std::nullptr_t>(value)) return;
    assertValueLengthLimit(key, model::Payload::textOf(value));
}

void ValidatorBase::assertValueLengthLimit(const std::string& key, const std::string& value) const
{
    if (longer(value, _settings.maxPayloadValueLength()))
        throw std::invalid_argument("Value for " + key + " must be less than " +
                                    std::to_string(_settings.maxPayloadValueLength()) + " characters.");
}

}  // namespace trellan::analytics::sdk::impl::validation
