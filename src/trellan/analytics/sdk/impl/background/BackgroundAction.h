#pragma once

#include "core/analytic/IAsyncAction.h"
#include "core/analytic/IDispatcher.h"

#include <vector>

namespace trellan::analytics::sdk::impl::background {

// A closure run later by the dispatcher. Its error is kept, never thrown on.
class BackgroundAction : public core::analytic::IAsyncAction {
public:
    explicit BackgroundAction(core::analytic::IDispatcher::Action action) : _action(std::move(action)) {}

    core::analytic::AsyncStatus status() const override { return _status; }
    std::exception_ptr exception() const override { return _exception; }

    void execute() override;  // nothing once destroyed
    void addCompleteListener(CompleteListener listener) override;
    void cancel() override;   // leaves it in the dispatcher's queue
    void destroy() override;  // forgets the closure and every listener

private:
    void callCompleted();
    void removeListeners();

    core::analytic::IDispatcher::Action _action;
    core::analytic::AsyncStatus _status = core::analytic::AsyncStatus::Started;
    std::exception_ptr _exception;
    std::vector<platform::events::ListenerToken> _completeActions;
};

}  // namespace trellan::analytics::sdk::impl::background
