#pragma once

#include "core/analytic/IAsyncAction.h"

namespace trellan::analytics::sdk::impl::background {

// What the kill switch gives instead of running anything: always Canceled.
class SilentModeAction : public core::analytic::IAsyncAction {
public:
    core::analytic::AsyncStatus status() const override { return core::analytic::AsyncStatus::Canceled; }
    std::exception_ptr exception() const override { return nullptr; }

    void execute() override {}
    void addCompleteListener(CompleteListener listener) override { listener(); }
    void cancel() override {}
    void destroy() override {}
};

}  // namespace trellan::analytics::sdk::impl::background
