#pragma once

#include "core/analytic/IDispatcher.h"

#include <exception>
#include <memory>
#include <utility>

namespace tests::trellan {

// Runs each piece of work at once, inside invoke(): the action it returns has already ended,
// Completed or with the Exception the work threw.
class SyncAction : public core::analytic::IAsyncAction {
public:
    explicit SyncAction(core::analytic::IDispatcher::Action action) : _action(std::move(action)) {}

    core::analytic::AsyncStatus status() const override { return _status; }
    std::exception_ptr exception() const override { return _exception; }

    void execute() override
    {
        try {
            _action();
            _status = core::analytic::AsyncStatus::Completed;
        } catch (...) {
            _exception = std::current_exception();
            _status = core::analytic::AsyncStatus::Exception;
        }
        dispatchEventWith("complete");
    }
    void cancel() override { _status = core::analytic::AsyncStatus::Canceled; }
    void destroy() override { removeEventListeners(); }

private:
    core::analytic::IDispatcher::Action _action;
    core::analytic::AsyncStatus _status = core::analytic::AsyncStatus::Started;
    std::exception_ptr _exception;
};

class SyncDispatcher : public core::analytic::IDispatcher {
public:
    std::shared_ptr<core::analytic::IAsyncAction> invoke(Action action) override
    {
        auto done = std::make_shared<SyncAction>(std::move(action));
        done->execute();
        return done;
    }
};

}  // namespace tests::trellan
