/*
 * Supplies the long-lived parts of the analytics client: environment, event sender, file system
 * and dispatcher. The environment is settled in the constructor; the other parts are built on
 * first request and kept in members. The storage folder feeds both the default environment and the
 * file system, and in debug mode the sender is wrapped in a logger that writes through that same
 * file system. Whether there is a sender at all depends on serverAddress().
 */
#include "trellan/analytics/sdk/impl/DeviceTrackingFactory.h"

#include "platform/base/Paths.h"
#include "trellan/analytics/sdk/impl/HttpEventSender.h"
#include "trellan/analytics/sdk/impl/background/BackgroundWorker.h"
#include "trellan/analytics/sdk/impl/environment/DeviceEnvironment.h"
#include "trellan/analytics/sdk/impl/filesystem/DeviceFileSystem.h"
#include "trellan/analytics/sdk/impl/logging/DebugEventLogger.h"

namespace trellan::analytics::sdk::impl {

DeviceTrackingFactory::DeviceTrackingFactory(std::optional<std::string> serverUri,
                                             std::shared_ptr<core::analytic::IEnvironment> environment,
                                             const core::analytic::SessionInfo& sessionInfo,
                                             platform::runtime::Stage* stage,
                                             std::optional<core::analytic::InputState> inputState, bool isDebug,
                                             std::filesystem::path storageFolder)
    : _serverUri(std::move(serverUri)),
      _isDebug(isDebug),
      _storageFolder(storageFolder.empty() ? std::filesystem::path(platform::base::Paths::appStorageDirectory())
                                           : std::move(storageFolder)),
      _environment(std::move(environment))
{
    // Runs in the body, once _storageFolder is resolved, so the environment gets a usable folder
    // even when the caller passed an empty path. With a ready environment, sessionInfo, stage and
    // inputState go unused.
    if (!_environment)
        _environment =
            std::make_shared<environment::DeviceEnvironment>(sessionInfo, stage, std::move(inputState), _storageFolder);
}

std::optional<std::string> DeviceTrackingFactory::serverAddress() const
{
    // An empty string counts as no address, so an empty setting falls through to the default.
    if (_serverUri && !_serverUri->empty()) return _serverUri;
    if (!DEFAULT_SERVER_URL.empty()) return DEFAULT_SERVER_URL;
    return std::nullopt;
}

std::shared_ptr<api::IEventSender> DeviceTrackingFactory::makeSender(const std::string& baseAddress) const
{
    return std::make_shared<HttpEventSender>(baseAddress);
}

std::shared_ptr<api::IEventSender> DeviceTrackingFactory::createEventSender()
{
    if (!_eventSender) {
        const auto address = serverAddress();
        // Returns before the debug wrap, so a logger is never put around a null sender.
        if (!address) return nullptr;
        _eventSender = makeSender(*address);
    }
    if (_isDebug)
        _eventSender = std::make_shared<logging::DebugEventLogger>(createFileSystem(), LOG_NAME, _eventSender);
    return _eventSender;
}

std::shared_ptr<filesystem::IFileSystem> DeviceTrackingFactory::createFileSystem()
{
    if (!_fileSystem) _fileSystem = std::make_shared<filesystem::DeviceFileSystem>(_storageFolder, WORKING_PATH);
    return _fileSystem;
}

std::shared_ptr<core::analytic::IDispatcher> DeviceTrackingFactory::createDispatcher()
{
    if (!_dispatcher) _dispatcher = std::make_shared<background::BackgroundWorker>(_isDebug);
    return _dispatcher;
}

}  // namespace trellan::analytics::sdk::impl
