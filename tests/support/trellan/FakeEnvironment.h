/*
 * Supplies a session state that is the same on every run, so tests can compare against known
 * values. The constructor hands the ids to the base class, and the overrides answer the questions
 * about window, input and machine with constants. Nothing is read from the real device.
 */
#pragma once

#include "trellan/analytics/sdk/impl/environment/EnvironmentState.h"

#include <string>

namespace support::trellan {

// The device's session state with fixed ids and a fixed machine.
class FakeEnvironment : public ::trellan::analytics::sdk::impl::environment::EnvironmentState {
public:
    // The six ids all differ, so a test comparing them notices when two are swapped.
    static constexpr const char* APP_ID = "11111111-2222-4333-8444-555555555555";
    static constexpr const char* HOST_ID = "66666666-7777-4888-9999-aaaaaaaaaaaa";
    static constexpr const char* USER_ID = "0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b";
    static constexpr const char* DEVICE_ID = "c4d5e6f7-0819-4a2b-8c3d-4e5f60718293";
    static constexpr const char* APP_INSTANCE_ID = "9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d";
    static constexpr const char* SESSION_ID = "e1d2c3b4-a596-4878-9a6b-5c4d3e2f1a0b";

    // The base takes these by position: user, device, app, host, app instance, session. That is
    // not the order in which the constants are declared.
    FakeEnvironment()
        : EnvironmentState({"Device.Analytics.SDK v.1.4.14.0", "v 0.1.2.0", USER_ID, DEVICE_ID, APP_ID, HOST_ID,
                            APP_INSTANCE_ID, SESSION_ID})
    {}

    ::core::analytic::WindowState windowState() override { return ::core::analytic::WindowState::Window(); }
    ::core::analytic::InputState inputState() const override { return ::core::analytic::InputState::Touch(); }
    ::core::analytic::ScreenOrientation screenOrientation() const override
    {
        return ::core::analytic::ScreenOrientation::Portrait();
    }
    std::string os() const override { return "Linux"; }
    std::string screenResolution() const override { return "1920x1080"; }
    std::string language() const override { return "en"; }
    std::string player() const override { return "Desktop version=1"; }
};

}  // namespace support::trellan
