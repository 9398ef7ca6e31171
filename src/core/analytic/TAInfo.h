/*
 * Gathers what the client needs at its start and fills each gap while constructing, so the getters
 * for validation, settings and input state give a usable value without a further check. Session
 * info and stage may still be absent, and readers must test for that.
 */
#pragma once

#include "core/analytic/InputState.h"
#include "core/analytic/SessionInfo.h"
#include "core/analytic/Settings.h"
#include "core/analytic/ValidationOptions.h"

#include <optional>
#include <string>

namespace platform::runtime {
// A forward declaration is enough, as the record only stores and returns a pointer.
class Stage;
}  // namespace platform::runtime

namespace core::analytic {

// The record the analytics manager starts its client from; read-only once made.
class TAInfo {
public:
    // The validation option and the settings are filled independently: passing RaiseErrors with no
    // settings gives validationOptions() RaiseErrors, while settings().validationOptions() is
    // Silent.
    TAInfo(std::optional<SessionInfo> sessionInfo, std::string trellanServerUrl,
           std::optional<ValidationOptions> validationOptions = std::nullopt,
           std::optional<Settings> settings = std::nullopt, platform::runtime::Stage* stage = nullptr,
           std::optional<InputState> inputState = std::nullopt)
        : _sessionInfo(std::move(sessionInfo)),
          _trellanServerUrl(std::move(trellanServerUrl)),
          _validationOptions(validationOptions.value_or(ValidationOptions::Silent)),
          _settings(settings ? *settings : Settings::Default()),
          _stage(stage),
          _inputState(inputState ? *inputState : InputState::Undefined())
    {}

    const std::optional<SessionInfo>& sessionInfo() const { return _sessionInfo; }
    const std::string& trellanServerUrl() const { return _trellanServerUrl; }
    ValidationOptions validationOptions() const { return _validationOptions; }
    const Settings& settings() const { return _settings; }
    platform::runtime::Stage* stage() const { return _stage; }
    const InputState& inputState() const { return _inputState; }

private:
    std::optional<SessionInfo> _sessionInfo;
    std::string _trellanServerUrl;
    ValidationOptions _validationOptions;
    Settings _settings;
    // Not owned: the record never deletes the stage, and copies of the record point to the same
    // one.
    platform::runtime::Stage* _stage;
    InputState _inputState;
};

}  // namespace core::analytic
