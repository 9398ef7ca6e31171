#pragma once

#include "core/analytic/IDispatcher.h"
#include "core/analytic/IEnvironment.h"
#include "trellan/analytics/sdk/api/IEventSender.h"
#include "trellan/analytics/sdk/impl/filesystem/IFileSystem.h"

#include <memory>

namespace trellan::analytics::sdk::api {

// Makes the client's replaceable pieces; the assembly asks for each once.
class ITrackingFactory {
public:
    virtual ~ITrackingFactory() = default;

    // None when there is nowhere to send to: then nothing leaves the machine.
    virtual std::shared_ptr<IEventSender> createEventSender() = 0;
    virtual std::shared_ptr<core::analytic::IEnvironment> createEnvironment() = 0;
    virtual std::shared_ptr<impl::filesystem::IFileSystem> createFileSystem() = 0;
    virtual std::shared_ptr<core::analytic::IDispatcher> createDispatcher() = 0;
};

}  // namespace trellan::analytics::sdk::api
