#pragma once

#include "support/trellan/KeepingSender.h"
#include "trellan/factories/TrackingFactory.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace support::trellan {

// The game's factory with a keeping sender in place of the HTTP one; its address is never used.
class KeepingFactory : public ::trellan::factories::TrackingFactory {
public:
    KeepingFactory(const core::analytic::SessionInfo& sessionInfo, const std::filesystem::path& storage,
                   std::shared_ptr<KeepingSender> sender,
                   std::optional<core::analytic::InputState> inputState = std::nullopt)
        : TrackingFactory("http://127.0.0.1:9/", nullptr, sessionInfo, false, nullptr, inputState, nullptr, storage),
          _sender(std::move(sender))
    {}

protected:
    std::shared_ptr<::trellan::analytics::sdk::api::IEventSender> makeSender(const std::string&) const override
    {
        return _sender;
    }

private:
    std::shared_ptr<KeepingSender> _sender;
};

}  // namespace support::trellan
