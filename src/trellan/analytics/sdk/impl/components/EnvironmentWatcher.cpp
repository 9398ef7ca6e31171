/*
 * Compares the environment on each tick with the texts remembered from before and reports the
 * differences. The constructor takes the first snapshot, initialize starts the timer and sends
 * that snapshot as the opening event, and trackChanges then sends later changes and renews the
 * snapshot.
 */
#include "trellan/analytics/sdk/impl/components/EnvironmentWatcher.h"

#include "platform/base/Trace.h"
#include "trellan/analytics/sdk/impl/TrackingManager.h"

#include <cctype>

namespace trellan::analytics::sdk::impl::components {

namespace {

const std::string WINDOW_STATE = "windowState";
const std::string INPUT_STATE = "inputState";
const std::string SCREEN_RESOLUTION = "screenResolution";
const std::string SCREEN_ORIENTATION = "screenOrientation";
const std::string LOCALE = "locale";

}  // namespace

EnvironmentWatcher::EnvironmentWatcher(std::shared_ptr<core::analytic::IEnvironment> environment,
                                       std::shared_ptr<background::ITimer> timer,
                                       core::analytic::TimeSpan checkingPeriod)
    : _environment(std::move(environment)), _timer(std::move(timer)), _period(checkingPeriod)
{
    for (const auto& name : {WINDOW_STATE, INPUT_STATE, SCREEN_RESOLUTION, SCREEN_ORIENTATION, LOCALE})
        _properties.emplace_back(name, "");
    rememberCurrentStateOf(*_environment);
}

void EnvironmentWatcher::initialize(std::shared_ptr<TrackingManager> trackingManager)
{
    // Set before the timer starts, because trackChanges uses _track without a null test.
    _track = std::move(trackingManager);
    _timer->init([this](platform::events::Event&) { trackChanges(); }, _period);
    // Sends the texts remembered at construction, not fresh ones; a value that changed since then
    // is reported by a later tick.
    trackInitialState();
}

void EnvironmentWatcher::trackInitialState()
{
    model::Payload payload;
    for (const auto& [name, text] : _properties) payload.set(toPascalCase(name), text);
    _track->customEvent(EnvironmentChanged, true, payload);
}

void EnvironmentWatcher::rememberCurrentStateOf(core::analytic::IEnvironment& environment)
{
    for (auto& [name, text] : _properties) text = getValue(environment, name);
}

void EnvironmentWatcher::trackChanges()
{
    try {
        const auto changes = getChangesOf(*_environment);
        if (countOf(changes) == 0) return;
        _track->customEvent(EnvironmentChanged, true, changes);
        // Runs only after customEvent has returned. If sending throws, the old texts stay, so the
        // next tick still sees the difference and tries again.
        rememberCurrentStateOf(*_environment);
    } catch (const std::exception& e) {
        platform::base::traceLine(std::string("EnvironmentWatcher => trackChanges :: ") + e.what());
    }
}

model::Payload EnvironmentWatcher::getChangesOf(core::analytic::IEnvironment& environment)
{
    model::Payload changes;
    // With "1280x720" remembered and "1920x1080" present, the payload gets ScreenResolution =
    // "1920x1080"; equal texts add nothing.
    for (const auto& [name, text] : _properties)
        if (auto present = getValue(environment, name); present != text) changes.set(toPascalCase(name), present);
    return changes;
}

std::string EnvironmentWatcher::toPascalCase(const std::string& value)
{
    std::string out = value;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // "windowState" becomes "WindowState", and an empty text stays empty.
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string EnvironmentWatcher::getValue(core::analytic::IEnvironment& environment, const std::string& propertyKey)
{
    if (propertyKey == WINDOW_STATE) return environment.windowState().toString();
    if (propertyKey == INPUT_STATE) return environment.inputState().toString();
    if (propertyKey == SCREEN_RESOLUTION) return environment.screenResolution();
    if (propertyKey == SCREEN_ORIENTATION) return environment.screenOrientation().toString();
    return "";  // the environment has no such value ("locale")
}

}  // namespace trellan::analytics::sdk::impl::components
