/*
 * Holds what the watcher must know between ticks: the environment to ask, the timer that drives it
 * and the text last remembered for each property. The constructor fills the list, while initialize
 * supplies the tracking manager and must come before changes can be reported.
 */
#pragma once

#include "core/analytic/IEnvironment.h"
#include "core/analytic/TimeSpan.h"
#include "trellan/analytics/sdk/impl/background/ITimer.h"
#include "trellan/analytics/sdk/impl/components/IComponent.h"
#include "trellan/analytics/sdk/impl/model/Payload.h"

#include <string>
#include <utility>
#include <vector>

namespace trellan::analytics::sdk::impl::components {

// Reports the screen: at start "EnvironmentChanged" with all five values, then, every period,
// one with only the values whose text changed (nothing when none did). "locale" is always "".
class EnvironmentWatcher : public IComponent {
public:
    static inline const std::string EnvironmentChanged = "EnvironmentChanged";

    EnvironmentWatcher(std::shared_ptr<core::analytic::IEnvironment> environment,
                       std::shared_ptr<background::ITimer> timer, core::analytic::TimeSpan checkingPeriod);

    void initialize(std::shared_ptr<TrackingManager> trackingManager) override;

private:
    void trackInitialState();
    void rememberCurrentStateOf(core::analytic::IEnvironment& environment);
    void trackChanges();
    static int countOf(const model::Payload& value) { return static_cast<int>(value.size()); }
    // Leaves _properties as it is, so that trackChanges can send first and remember afterwards.
    model::Payload getChangesOf(core::analytic::IEnvironment& environment);
    static std::string toPascalCase(const std::string& value);
    static std::string getValue(core::analytic::IEnvironment& environment, const std::string& propertyKey);

    std::shared_ptr<core::analytic::IEnvironment> _environment;
    std::shared_ptr<background::ITimer> _timer;
    core::analytic::TimeSpan _period;
    // Null until initialize.
    std::shared_ptr<TrackingManager> _track;
    // Pairs of property name and last remembered text. Names stay in the form getValue compares
    // with, such as "inputState"; the capitalised form is made only for payload keys.
    std::vector<std::pair<std::string, std::string>> _properties;
};

}  // namespace trellan::analytics::sdk::impl::components
