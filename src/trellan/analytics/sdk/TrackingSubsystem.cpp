/*
 * Builds one analytics client from the pieces a factory makes and keeps it together. Settings and
 * environment come first because the queues need both, then the two queues, the sender and the
 * dispatcher, which all go into the tracking manager. The components start last, since each is
 * given that manager. A non-null _trackingManager is the mark of a finished assembly, and the
 * accessors rely on it.
 */
#include "trellan/analytics/sdk/TrackingSubsystem.h"

#include "core/analytic/AnalyticsException.h"
#include "platform/base/Trace.h"
#include "platform/runtime/Scheduler.h"
#include "trellan/analytics/sdk/impl/background/SilentModeKillSwitch.h"
#include "trellan/analytics/sdk/impl/queue/LimitedQueue.h"
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"
#include "trellan/analytics/sdk/impl/queue/PersistentQueue.h"
#include "trellan/analytics/sdk/impl/validation/BreakingValidationQueue.h"
#include "trellan/analytics/sdk/impl/validation/SilentValidationQueue.h"
#include "trellan/analytics/sdk/utils/WallClock.h"

namespace trellan::analytics::sdk {

using core::analytic::AnalyticsException;
using core::analytic::ValidationOptions;
using namespace impl;

namespace {

const std::string ALREADY_INITIALIZED = "Analytics is already initialized.";
const std::string NOT_FINISHED = "Analytics is not initialized. Call TrackingManager.Initialize at first.";

}  // namespace

// Wraps a store in layers, with the limit outermost, the validator inside it and the store at the
// core. RaiseErrors gives LimitedQueue over BreakingValidationQueue over the store. Needs
// _settings and _environment to be set already.
std::shared_ptr<queue::IPersistentQueue>
TrackingSubsystem::makeQueue(std::shared_ptr<queue::IPersistentQueue> store) const
{
    std::shared_ptr<queue::IPersistentQueue> validated = std::move(store);
    // An unset option adds no validator, so the limit then sits directly on the store.
    if (const auto option = _settings->validationOptions()) {
        switch (*option) {
        case ValidationOptions::Silent:
            validated = std::make_shared<validation::SilentValidationQueue>(validated, *_settings);
            break;
        case ValidationOptions::RaiseErrors:
            validated = std::make_shared<validation::BreakingValidationQueue>(validated, *_settings);
            break;
        }
    }
    return std::make_shared<queue::LimitedQueue>(validated, _environment, *_settings);
}

void TrackingSubsystem::initialize(api::ITrackingFactory& factory, std::optional<core::analytic::Settings> settings,
                                   std::vector<ComponentPtr> components)
{
    // Tests the manager and not the settings, so an attempt that threw before the manager was made
    // can be repeated on this object.
    if (_trackingManager) throw AnalyticsException(ALREADY_INITIALIZED);
    _settings = settings ? *settings : core::analytic::Settings::Default();
    _environment = factory.createEnvironment();

    std::shared_ptr<queue::IPersistentQueue> importantStore;
    // Only the important queue can be persistent. The other is in memory under every setting, so
    // its unsent events end with the process.
    if (_settings->usePersistentStorage())
        importantStore = std::make_shared<queue::PersistentQueue>(factory.createFileSystem());
    else
        importantStore = std::make_shared<queue::MemoryQueue>();
    auto important = makeQueue(importantStore);
    auto notImportant = makeQueue(std::make_shared<queue::MemoryQueue>());
    // May be null when there is nowhere to send to; it is handed on to the manager as it is.
    auto sender = factory.createEventSender();
    auto dispatcher = std::make_shared<background::SilentModeKillSwitch>(factory.createDispatcher(), _environment);

    _trackingManager = std::make_shared<TrackingManager>(_environment, important, notImportant, sender, dispatcher,
                                                         *_settings, std::make_shared<utils::SystemWallClock>(),
                                                         platform::runtime::Scheduler::current().clock());

    _components.insert(_components.end(), components.begin(), components.end());
    // A failing component doesn't undo the client: the error is traced and the manager stays
    // usable, but the components after it are not initialised. If the second of three throws, the
    // first is running and the third never starts.
    try {
        for (const auto& component : _components) component->initialize(_trackingManager);
    } catch (const std::exception& e) {
        platform::base::traceLine(std::string("Can't initialize components. Because of : ") + e.what());
    }
}

const std::shared_ptr<TrackingManager>& TrackingSubsystem::trackingManager() const
{
    if (!_trackingManager) throw AnalyticsException(NOT_FINISHED);
    return _trackingManager;
}

const std::shared_ptr<core::analytic::IEnvironment>& TrackingSubsystem::environment() const
{
    // Tests the manager because _environment is set early in the assembly and would otherwise be
    // handed out from an unfinished client.
    if (!_trackingManager) throw AnalyticsException(NOT_FINISHED);
    return _environment;
}

}  // namespace trellan::analytics::sdk
