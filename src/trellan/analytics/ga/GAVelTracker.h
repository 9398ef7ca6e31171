#pragma once

#include "core/analytic/GAInfo.h"
#include "platform/events/EventDispatcher.h"
#include "platform/webanalytics/DirectTracker.h"
#include "platform/webanalytics/PlaceholderTracker.h"
#include "trellan/analytics/ga/VelHitRequest.h"
#include "trellan/sender/IGATracker.h"

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace trellan::analytics::ga {

// The web-analytics tracker of the client. Until the real tracker is built, calls go to a
// placeholder that records them; building replays them and sends READY. Our library has only
// the in-process tracker, so every mode builds that one.
class GAVelTracker : public platform::events::EventDispatcher, public sender::IGATracker {
public:
    static inline const std::string READY = "ready";
    static inline bool autobuild = true;

    GAVelTracker(std::string domain, std::string account, std::string mode = core::analytic::GAInfo::DIRECT);
    ~GAVelTracker() override;

    const std::string& account() const { return _account; }
    const std::string& domain() const { return _domain; }
    const std::string& mode() const { return _mode; }
    const std::optional<nlohmann::json>& config() const { return _config; }
    bool debug() const { return _debug; }
    bool visualDebug() const { return _visualDebug; }
    bool isReady() const { return _tracker != nullptr; }
    platform::webanalytics::ITracker& tracker();
    VelHitRequest& hitRequest() { return _hitRequest; }

    void setMode(std::string value) { _mode = std::move(value); }
    void setConfig(std::optional<nlohmann::json> value) { _config = std::move(value); }
    void setDebug(bool value) { _debug = value; }
    void setVisualDebug(bool value) { _visualDebug = value; }

    void build();  // nothing when ready

    void trackEvent(const std::string& category, const std::string& action, const std::optional<std::string>& label,
                    double value) override;
    // Listens to the hit request's three end notices until the first of them.
    void trackPageview(const std::string& pageURL) override;

private:
    void listenToHit(bool on);

    std::string _domain;
    std::string _account;
    std::string _mode;
    std::optional<nlohmann::json> _config;
    bool _debug = false;
    bool _visualDebug = false;
    VelHitRequest _hitRequest;
    platform::webanalytics::PlaceholderTracker _placeholder;
    std::unique_ptr<platform::webanalytics::DirectTracker> _tracker;
    std::array<platform::events::ListenerToken, 3> _hitListeners{};
};

}  // namespace trellan::analytics::ga
