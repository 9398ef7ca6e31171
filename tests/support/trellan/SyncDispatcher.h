#pragma once

#include "core/analytic/IDispatcher.h"
#include "trellan/analytics/sdk/impl/background/BackgroundAction.h"

#include <memory>
#include <utility>

namespace support::trellan {

// Runs each piece of work at once, inside invoke(): the action it returns has already ended,
// Completed or with the Exception the work threw.
class SyncDispatcher : public ::core::analytic::IDispatcher {
public:
    std::shared_ptr<::core::analytic::IAsyncAction> invoke(Action action) override
    {
        auto done = std::make_shared<::trellan::analytics::sdk::impl::background::BackgroundAction>(std::move(action));
        done->execute();
        return done;
    }
};

}  // namespace support::trellan
