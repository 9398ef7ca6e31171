#pragma once

#include "core/analytic/GamePlayContext.h"
#include "core/analytic/InputState.h"
#include "core/analytic/ScreenOrientation.h"
#include "core/analytic/WindowState.h"

#include <memory>
#include <optional>
#include <string>

namespace core::analytic {

// The analytics client's view of the device and of the running session. The screen values are
// read afresh on every call.
class IEnvironment {
public:
    using ContextPtr = std::shared_ptr<GamePlayContext>;

    virtual ~IEnvironment() = default;

    virtual WindowState windowState() = 0;
    virtual InputState inputState() const = 0;
    virtual ScreenOrientation screenOrientation() const = 0;
    virtual std::string os() const = 0;
    virtual std::string screenResolution() const = 0;
    virtual std::string language() const = 0;
    virtual const std::string& userId() const = 0;
    virtual std::string player() const = 0;
    virtual bool isOffline() const = 0;
    virtual void setIsOffline(bool value) = 0;
    virtual const std::string& appVersion() const = 0;
    virtual const std::string& SDK() const = 0;
    virtual const std::string& deviceId() const = 0;
    // "" before the first game play, none once the current one has ended.
    virtual const std::optional<std::string>& gamePlayId() const = 0;
    virtual void setGamePlayContext(ContextPtr context) = 0;
    // The current game play's context when gamePlayId is none.
    virtual ContextPtr getGamePlayContext(const std::optional<std::string>& gamePlayId = std::nullopt) const = 0;
    virtual void clearGamePlayContext(const std::string& gamePlayId) = 0;
    virtual int eventNumber() const = 0;
    virtual void setEventNumber(int value) = 0;
    virtual const std::string& appId() const = 0;
    virtual int stepNumber() const = 0;
    virtual void setStepNumber(int value) = 0;
    virtual const std::string& hostId() const = 0;
    virtual const std::string& appInstanceId() const = 0;
    virtual const std::string& sessionId() const = 0;
    virtual void setSessionId(std::string value) = 0;
    virtual bool silentMode() const = 0;
    virtual void setSilentMode(bool value) = 0;
};

}  // namespace core::analytic
