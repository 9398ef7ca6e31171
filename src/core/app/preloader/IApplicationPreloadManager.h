#pragma once

#include "core/app/preloader/IApplicationPreloaderView.h"
#include "core/modules/ModuleParameters.h"
#include "platform/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace core::app::preloader {

// Loads both asset manifests, then runs the preloader actions. Sends "progress" (ProgressData)
// for every progress value, "complete" once at the end, and "error" (PreloadError) when a
// manifest or an asset batch fails, after which it does nothing more.
class IApplicationPreloadManager : public platform::events::EventDispatcher {
public:
    static inline const std::string PROGRESS = "progress";

    struct ProgressData {
        double loaded;
        double total;
    };
    struct PreloadError {
        std::string reason;
        std::vector<std::string> paths;  // the files that failed
    };

    virtual void initialize() = 0;
    virtual std::shared_ptr<IApplicationPreloaderView> getView() const = 0;
    virtual void destroy() = 0;
    // The merged results of the actions; null when none left any.
    virtual std::shared_ptr<modules::ModuleParameters> afterPartyParams() const = 0;
    // The actions that failed, each as its id and reason, in the order they ran.
    virtual const std::vector<std::string>& failedActions() const = 0;
};

}  // namespace core::app::preloader
