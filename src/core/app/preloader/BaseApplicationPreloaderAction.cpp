/*
 * Supplies the default action and the two ways of ending one. The default execute reports
 * completion before it returns, so listeners must be attached before it is called.
 */
#include "core/app/preloader/BaseApplicationPreloaderAction.h"

#include "core/app/preloader/ApplicationPreloaderActionEvent.h"

namespace core::app::preloader {

BaseApplicationPreloaderAction::BaseApplicationPreloaderAction(std::string id, double progressWeight)
    : _id(std::move(id)), _progressWeight(progressWeight)
{}

void BaseApplicationPreloaderAction::execute(std::shared_ptr<IApplicationContext>)
{
    handleExecutionCompleted();
}

void BaseApplicationPreloaderAction::handleExecutionCompleted()
{
    ApplicationPreloaderActionEvent event(ApplicationPreloaderActionEvent::EVENT_ACTION_COMPLETED, this);
    dispatchEvent(event);
}

void BaseApplicationPreloaderAction::handleExecutionFailed(const std::string& reason)
{
    // Stored before the event goes out, so a listener can already read failureReason().
    _failureReason = reason;
    ApplicationPreloaderActionEvent event(ApplicationPreloaderActionEvent::EVENT_ACTION_FAILED, this);
    dispatchEvent(event);
}

}  // namespace core::app::preloader
