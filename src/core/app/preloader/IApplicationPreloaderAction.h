#pragma once

#include "core/modules/ModuleParameters.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace core {
class IApplicationContext;
}  // namespace core

namespace core::app::preloader {

// A start-up step with an id and a share of the progress bar. It ends with exactly one
// ApplicationPreloaderActionEvent, completed or failed, and may leave results for the game.
class IApplicationPreloaderAction : public platform::events::EventDispatcher {
public:
    virtual void execute(std::shared_ptr<IApplicationContext> context) = 0;
    virtual double getProgressWeight() const = 0;
    virtual const std::string& getId() const = 0;
    // Null until the action leaves results.
    virtual std::shared_ptr<modules::ModuleParameters> afterPartyParams() const = 0;
    // Why the action failed; empty when it did not.
    virtual const std::string& failureReason() const = 0;
};

}  // namespace core::app::preloader
