#pragma once

#include "core/analytic/EndState.h"
#include "core/analytic/TAInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace core::analytic {

class GAInfo;
class GAEvent;
class IAsyncAction;

// The game's one way to analytics: sessions, game plays, pauses and page views. Each report is
// queued and returns at once; the handle it gives may be ignored.
class IAnalyticManager {
public:
    using Payload = std::optional<std::map<std::string, std::string>>;
    using GAEventPtr = std::shared_ptr<GAEvent>;
    using Action = std::shared_ptr<IAsyncAction>;

    virtual ~IAnalyticManager() = default;

    virtual void initialize(const TAInfo& taInfo, std::shared_ptr<GAInfo> gaInfo = nullptr) = 0;
    virtual Action beginSession(Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    virtual Action endSession(Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    virtual Action beginGamePlay(const std::string& gamePlayId, const std::string& level, bool isReplay,
                                 std::optional<std::string> gameMode = std::nullopt,
                                 std::optional<std::string> gameSubMode = std::nullopt, Payload payload = std::nullopt,
                                 GAEventPtr gaEvent = nullptr) = 0;
    virtual Action pauseGamePlay(const std::string& gamePlayId, const std::string& level, double score,
                                 Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    virtual Action resumeGamePlay(const std::string& gamePlayId, const std::string& level,
                                  std::optional<std::string> gameMode = std::nullopt,
                                  std::optional<std::string> gameSubMode = std::nullopt, Payload payload = std::nullopt,
                                  GAEventPtr gaEvent = nullptr) = 0;
    virtual Action endGamePlay(const std::string& gamePlayId, const std::string& level, double score, EndState endState,
                               Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    virtual Action pageView(const std::string& pageName, std::optional<std::string> gaPageView = std::nullopt,
                            int stepNumber = -1, Payload payload = std::nullopt) = 0;
};

}  // namespace core::analytic
