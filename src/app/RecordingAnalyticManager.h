/*
 * Keeps a growing log of analytics calls in memory and a flag that tells whether initialize was
 * called. The overridden reports all pass through note, and calls and initialized let the owner
 * read the result afterwards.
 */
#pragma once

#include "core/analytic/IAnalyticManager.h"

#include <string>
#include <vector>

namespace app {

// Analytics that sends nothing: each report is written down as one line. Serves until the
// analytics client is built, and in tests.
class RecordingAnalyticManager : public core::analytic::IAnalyticManager {
public:
    // A reference to the live log, not a snapshot: later reports show up in it and may invalidate
    // iterators into it. Nothing here empties the log.
    const std::vector<std::string>& calls() const { return _calls; }
    bool initialized() const { return _initialized; }

    void initialize(const core::analytic::TAInfo& taInfo, std::shared_ptr<core::analytic::GAInfo> gaInfo) override;
    // These overrides repeat no default arguments. A call through the interface may leave out the
    // payload and event, but a call through this class must pass them.
    Action beginSession(Payload payload, GAEventPtr gaEvent) override;
    Action endSession(Payload payload, GAEventPtr gaEvent) override;
    Action beginGamePlay(const std::string& gamePlayId, const std::string& level, bool isReplay,
                         std::optional<std::string> gameMode, std::optional<std::string> gameSubMode, Payload payload,
                         GAEventPtr gaEvent) override;
    Action pauseGamePlay(const std::string& gamePlayId, const std::string& level, double score, Payload payload,
                         GAEventPtr gaEvent) override;
    Action resumeGamePlay(const std::string& gamePlayId, const std::string& level, std::optional<std::string> gameMode,
                          std::optional<std::string> gameSubMode, Payload payload, GAEventPtr gaEvent) override;
    Action endGamePlay(const std::string& gamePlayId, const std::string& level, double score,
                       core::analytic::EndState endState, Payload payload, GAEventPtr gaEvent) override;
    Action pageView(const std::string& pageName, std::optional<std::string> gaPageView, int stepNumber,
                    Payload payload) override;

private:
    // Appends one line and returns a null action.
    Action note(std::string call);

    std::vector<std::string> _calls;
    // Set by initialize and never reset.
    bool _initialized = false;
};

}  // namespace app
