#pragma once

#include "core/analytic/InputState.h"
#include "core/analytic/SessionInfo.h"
#include "trellan/analytics/sdk/api/ITrackingFactory.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform::runtime {
class Stage;
}  // namespace platform::runtime

namespace trellan::analytics::sdk::impl {

// The client's own factory. Without an environment it builds a DeviceEnvironment at once, so the
// identity files are read when the factory is made. With no server address and no default
// (DEFAULT_SERVER_URL is empty: no endpoint is built in) there is no sender.
class DeviceTrackingFactory : public api::ITrackingFactory {
public:
    static constexpr const char* WORKING_PATH = "AnalyticsEvents";
    static constexpr const char* LOG_NAME = "log";

    DeviceTrackingFactory(std::optional<std::string> serverUri,
                          std::shared_ptr<core::analytic::IEnvironment> environment,
                          const core::analytic::SessionInfo& sessionInfo, platform::runtime::Stage* stage,
                          std::optional<core::analytic::InputState> inputState, bool isDebug = false,
                          std::filesystem::path storageFolder = {});

    std::shared_ptr<api::IEventSender> createEventSender() override;
    std::shared_ptr<core::analytic::IEnvironment> createEnvironment() override { return _environment; }
    std::shared_ptr<filesystem::IFileSystem> createFileSystem() override;
    std::shared_ptr<core::analytic::IDispatcher> createDispatcher() override;

protected:
    static inline const std::string DEFAULT_SERVER_URL;

    // The base URL to send to, or none.
    std::optional<std::string> serverAddress() const;
    virtual std::shared_ptr<api::IEventSender> makeSender(const std::string& baseAddress) const;

    std::optional<std::string> _serverUri;
    std::shared_ptr<api::IEventSender> _eventSender;
    bool _isDebug;

private:
    std::filesystem::path _storageFolder;
    std::shared_ptr<core::analytic::IEnvironment> _environment;
    std::shared_ptr<filesystem::IFileSystem> _fileSystem;
    std::shared_ptr<core::analytic::IDispatcher> _dispatcher;
};

}  // namespace trellan::analytics::sdk::impl
