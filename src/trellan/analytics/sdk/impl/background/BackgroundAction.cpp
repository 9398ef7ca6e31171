/*
 * Runs a stored closure on demand, records the outcome as a status and, on failure, the exception,
 * and then notifies the listeners. Listeners are one-shot, because callCompleted removes them
 * after each dispatch.
 */
#include "trellan/analytics/sdk/impl/background/BackgroundAction.h"

namespace trellan::analytics::sdk::impl::background {

using core::analytic::AsyncStatus;

void BackgroundAction::execute()
{
    if (!_action) return;
    try {
        _action();
        _status = AsyncStatus::Completed;
    } catch (...) {
        _exception = std::current_exception();
        _status = AsyncStatus::Exception;
    }
    callCompleted();
}

void BackgroundAction::addCompleteListener(CompleteListener listener)
{
    _completeActions.push_back(EventDispatcher::addEventListener(
        COMPLETE, [listener = std::move(listener)](platform::events::Event&) { listener(); }));
    // Started also covers an action still waiting to run. In any other state the completion was
    // already announced, so a late listener is called at once; earlier listeners are gone by then
    // and do not hear it twice.
    if (_status != AsyncStatus::Started) callCompleted();
}

void BackgroundAction::cancel()
{
    _status = AsyncStatus::Canceled;
    callCompleted();
}

void BackgroundAction::destroy()
{
    removeListeners();
    _action = nullptr;
}

void BackgroundAction::callCompleted()
{
    dispatchEventWith(COMPLETE);
    removeListeners();
}

void BackgroundAction::removeListeners()
{
    for (const auto token : _completeActions) removeEventListener(COMPLETE, token);
    _completeActions.clear();
}

}  // namespace trellan::analytics::sdk::impl::background
