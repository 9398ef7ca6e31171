/*
 * Turns analytics reports into text lines in call order. Each report method builds a line from its
 * own name and its main arguments and passes it to note, which stores it and supplies the shared
 * null result. Payloads, web events and game modes are left out of the lines, so two reports that
 * differ only in those look the same.
 */
#include "app/RecordingAnalyticManager.h"

namespace app {

void RecordingAnalyticManager::initialize(const core::analytic::TAInfo&, std::shared_ptr<core::analytic::GAInfo>)
{
    // Both records are ignored. The flag is not consulted by the report methods, so reports made
    // before this call are kept too.
    _initialized = true;
}

RecordingAnalyticManager::Action RecordingAnalyticManager::beginSession(Payload, GAEventPtr)
{
    return note("beginSession");
}

RecordingAnalyticManager::Action RecordingAnalyticManager::endSession(Payload, GAEventPtr)
{
    return note("endSession");
}

RecordingAnalyticManager::Action
RecordingAnalyticManager::beginGamePlay(const std::string& gamePlayId, const std::string& level, bool isReplay,
                                        std::optional<std::string>, std::optional<std::string>, Payload, GAEventPtr)
{
    // For id "7", level "3" and no replay the line is "beginGamePlay 7 3 new".
    return note("beginGamePlay " + gamePlayId + " " + level + (isReplay ? " replay" : " new"));
}

RecordingAnalyticManager::Action RecordingAnalyticManager::pauseGamePlay(const std::string& gamePlayId,
                                                                         const std::string& level, double score,
                                                                         Payload, GAEventPtr)
{
    // The score loses its fraction, without rounding: 120.9 is written as 120.
    return note("pauseGamePlay " + gamePlayId + " " + level + " " + std::to_string(int(score)));
}

RecordingAnalyticManager::Action
RecordingAnalyticManager::resumeGamePlay(const std::string& gamePlayId, const std::string& level,
                                         std::optional<std::string>, std::optional<std::string>, Payload, GAEventPtr)
{
    // Neither mode is written, even when given.
    return note("resumeGamePlay " + gamePlayId + " " + level);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::endGamePlay(const std::string& gamePlayId,
                                                                       const std::string& level, double score,
                                                                       core::analytic::EndState endState, Payload,
                                                                       GAEventPtr)
{
    // The end state is written by name and comes last: "endGamePlay 7 3 120 Quit" for a score of
    // 120.9.
    return note("endGamePlay " + gamePlayId + " " + level + " " + std::to_string(int(score)) + " " +
                core::analytic::toString(endState));
}

RecordingAnalyticManager::Action RecordingAnalyticManager::pageView(const std::string& pageName,
                                                                    std::optional<std::string>, int, Payload)
{
    // The web page name and the step number are dropped.
    return note("pageView " + pageName);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::note(std::string call)
{
    // The line is taken by value and moved, so the temporary strings built by the callers are not
    // copied again.
    _calls.push_back(std::move(call));
    // There is no deferred operation to follow, so a caller that uses the handle must check it for
    // null first.
    return nullptr;
}

}  // namespace app
