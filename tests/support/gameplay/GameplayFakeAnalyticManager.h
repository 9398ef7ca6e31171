/*
 * Stands in for the analytics service by turning the session, gameplay and page view reports into
 * text lines in one shared list, in call order, so a test can compare what was reported. The
 * reporting methods build a line and pass it to note(), which stores it and answers a null Action.
 * Payloads, events and the optional arguments leave no trace in the lines.
 */
#pragma once

#include "core/analytic/IAnalyticManager.h"

#include <string>
#include <vector>

namespace gameplay::testing {

// Analytics that sends nothing and writes each report down as one line.
class GameplayFakeAnalyticManager : public core::analytic::IAnalyticManager {
public:
    std::vector<std::string> calls;

    void initialize(const core::analytic::TAInfo&, std::shared_ptr<core::analytic::GAInfo>) override {}
    Action beginSession(Payload, GAEventPtr) override { return note("beginSession"); }
    Action endSession(Payload, GAEventPtr) override { return note("endSession"); }
    Action beginGamePlay(const std::string& id, const std::string& level, bool isReplay, std::optional<std::string>,
                         std::optional<std::string>, Payload, GAEventPtr) override
    {
        // The last word tells a replay from a first play, as in "beginGamePlay 7 easy new" for id
        // 7 and level easy.
        return note("beginGamePlay " + id + " " + level + (isReplay ? " replay" : " new"));
    }
    Action pauseGamePlay(const std::string& id, const std::string& level, double score, Payload, GAEventPtr) override
    {
        // The score is cut to a whole number, so 12.9 is written as 12.
        return note("pauseGamePlay " + id + " " + level + " " + std::to_string(int(score)));
    }
    Action resumeGamePlay(const std::string& id, const std::string& level, std::optional<std::string>,
                          std::optional<std::string>, Payload, GAEventPtr) override
    {
        return note("resumeGamePlay " + id + " " + level);
    }
    Action endGamePlay(const std::string& id, const std::string& level, double score, core::analytic::EndState state,
                       Payload, GAEventPtr) override
    {
        return note("endGamePlay " + id + " " + level + " " + std::to_string(int(score)) + " " + toString(state));
    }
    Action pageView(const std::string& page, std::optional<std::string>, int, Payload) override
    {
        return note("pageView " + page);
    }

private:
    Action note(std::string call)
    {
        calls.push_back(std::move(call));
        return nullptr;
    }
};

}  // namespace gameplay::testing
