#pragma once

#include "core/app/preloader/IApplicationPreloaderAction.h"

namespace core::app::preloader {

// An action that completes as soon as it runs; the game's actions override execute and end
// through handleExecutionCompleted or handleExecutionFailed.
class BaseApplicationPreloaderAction : public IApplicationPreloaderAction {
public:
    BaseApplicationPreloaderAction(std::string id, double progressWeight);

    void execute(std::shared_ptr<IApplicationContext> context) override;
    double getProgressWeight() const override { return _progressWeight; }
    const std::string& getId() const override { return _id; }
    std::shared_ptr<modules::ModuleParameters> afterPartyParams() const override { return _afterPartyParams; }
    const std::string& failureReason() const override { return _failureReason; }
    virtual void destroy() {}

protected:
    void handleExecutionCompleted();
    // The reason names the file and what is wrong with it.
    void handleExecutionFailed(const std::string& reason);

    std::string _id;
    double _progressWeight;
    std::shared_ptr<modules::ModuleParameters> _afterPartyParams;
    std::string _failureReason;
};

}  // namespace core::app::preloader
