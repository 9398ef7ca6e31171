#pragma once

#include "core/analytic/EndState.h"
#include "core/analytic/Gender.h"
#include "core/analytic/IAsyncAction.h"
#include "core/analytic/IDispatcher.h"
#include "core/analytic/IEnvironment.h"
#include "core/analytic/InventoryTransactionInfo.h"
#include "core/analytic/ItemInfo.h"
#include "core/analytic/PriceInfo.h"
#include "core/analytic/Settings.h"
#include "core/analytic/TransactionInfo.h"
#include "core/analytic/UserIdentity.h"
#include "core/analytic/ViralType.h"
#include "platform/runtime/Clock.h"
#include "trellan/analytics/sdk/api/IEventSender.h"
#include "trellan/analytics/sdk/impl/QueueWorker.h"
#include "trellan/analytics/sdk/impl/model/Payload.h"
#include "trellan/analytics/sdk/impl/queue/IPersistentQueue.h"
#include "trellan/analytics/sdk/utils/WallClock.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace trellan::analytics::sdk::impl {

// The reporting face of the client: one operation per event of the catalogue. Each hands its work
// to the dispatcher and returns the dispatcher's action at once; the work builds the message
// (common keys, then the event's own keys, then the counters), moves the environment's numbers
// and game plays, and enqueues it. A misuse fails inside the work, with the texts below, and
// enqueues nothing; what the work did before it failed stays done.
//
// Times: eventTime and createTimeNumber are one reading of the wall clock; lastEventTime is on
// the runtime's monotonic clock, which the idle detector compares it with.
//
// Without a sender (no endpoint configured) nothing leaves the machine: there is no worker, the
// client counts as offline, so the queues keep their offline cap, and no check is ever scheduled.
class TrackingManager {
public:
    using ActionPtr = std::shared_ptr<core::analytic::IAsyncAction>;
    using Payload = model::Payload;
    using MessagePtr = queue::MessagePtr;
    using OptionalText = std::optional<std::string>;

    static constexpr unsigned CHECK_CONNECTION_INTERVAL = 60000;
    static inline const std::string GAME_PLAY_ID_REQUIRED =
        "GamePlayId must be specified for this method. Make sure that you specified GamePlayId for this method or "
        "method BeginGamePlay was called before this method.";
    static inline const std::string COUNTER_GAME_PLAY_ID_REQUIRED =
        "Current gamePlayId could not detected. Please check that you specified valid GamePlayId or you have called "
        "BeginGamePlay before.";
    static inline const std::string GAME_PLAY_CONTEXT_NOT_FOUND =
        "GamePlayContext for the specified gamePlayId could not be found. Please check you called BeginGamePlay or "
        "ResumeGamePlay before.";
    static inline const std::string USER_IDENTITY_REQUIRED = "User identity should be specified.";
    static inline const std::string REQUEST_ID_INVALID = "Parameter 'requestId' must be valid, not empty GUID.";

    TrackingManager(std::shared_ptr<core::analytic::IEnvironment> environment,
                    std::shared_ptr<queue::IPersistentQueue> persistentQueue,
                    std::shared_ptr<queue::IPersistentQueue> notImportantQueue,
                    std::shared_ptr<api::IEventSender> eventSender,
                    std::shared_ptr<core::analytic::IDispatcher> dispatcher, core::analytic::Settings settings,
                    std::shared_ptr<const utils::WallClock> wallClock, const platform::runtime::Clock& clock);

    const std::shared_ptr<core::analytic::IEnvironment>& environment() const { return _environment; }
    int64_t lastEventTime() const { return _lastEventTime; }
    const QueueWorker* queueWorker() const { return _queueWorker.get(); }  // none without a sender

    // Starts a delivery cycle unless a request is in flight; a damaged message is only traced.
    void flushEvents();

    ActionPtr beginSession(const Payload& payload = {});
    ActionPtr endSession(const Payload& payload = {});
    ActionPtr beginGamePlay(const OptionalText& gamePlayId, const std::string& level, bool isReplay,
                            const OptionalText& gameMode = std::nullopt, const OptionalText& gameSubMode = std::nullopt,
                            const Payload& payload = {});
    ActionPtr pauseGamePlay(const OptionalText& gamePlayId, const std::string& level, double score,
                            const Payload& payload = {});
    ActionPtr resumeGamePlay(const OptionalText& gamePlayId, const std::string& level,
                             const OptionalText& gameMode = std::nullopt,
                             const OptionalText& gameSubMode = std::nullopt, const Payload& payload = {});
    ActionPtr endGamePlay(const OptionalText& gamePlayId, const std::string& level, double score,
                          std::optional<core::analytic::EndState> endState, const Payload& payload = {});
    ActionPtr increaseCounter(const OptionalText& gamePlayId, const std::string& name, int value = 1);
    ActionPtr purchase(std::optional<core::analytic::TransactionInfo> transaction,
                       std::optional<core::analytic::ItemInfo> purchaseItem,
                       std::optional<core::analytic::PriceInfo> priceInfo, const OptionalText& location = std::nullopt,
                       const Payload& payload = {});
    ActionPtr purchaseVirtual(std::optional<core::analytic::TransactionInfo> transaction,
                              std::optional<core::analytic::ItemInfo> purchaseItem,
                              std::optional<core::analytic::ItemInfo> paymentItem,
                              const OptionalText& location = std::nullopt, const Payload& payload = {});
    ActionPtr inventoryUpdate(std::optional<core::analytic::ItemInfo> item,
                              std::optional<core::analytic::InventoryTransactionInfo> transaction = std::nullopt,
                              const Payload& payload = {});
    ActionPtr userGender(std::optional<core::analytic::Gender> gender, const Payload& payload = {});
    // The date is an instant in ms since 1970, written as the time text.
    ActionPtr userDateOfBirth(std::optional<int64_t> dateOfBirth, const Payload& payload = {});
    ActionPtr userLocation(const OptionalText& location, const Payload& payload = {});
    ActionPtr userLocationByGPS(double latitude, double longitude, double accuracy, const Payload& payload = {});
    ActionPtr userIdentity(std::optional<core::analytic::UserIdentity> userIdentity, const Payload& payload = {});
    ActionPtr ping(const Payload& payload = {});
    ActionPtr error(const std::string& message, std::exception_ptr exception, const Payload& payload = {});
    ActionPtr customEvent(const std::string& eventName, bool important = true, const Payload& payload = {});
    ActionPtr awardEarned(const std::string& award, const Payload& payload = {});
    ActionPtr adImpression(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                           const Payload& payload = {});
    ActionPtr adClick(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                      const Payload& payload = {});
    ActionPtr pageView(const std::string& pageName, int stepNumber = -1, const Payload& payload = {});
    ActionPtr viralRequest(const OptionalText& requestId, std::optional<core::analytic::ViralType> type,
                           const std::string& viralItem,
                           std::optional<core::analytic::UserIdentity> sentUserInfo = std::nullopt,
                           const Payload& payload = {});
    ActionPtr viralResponse(const OptionalText& requestId, std::optional<core::analytic::ViralType> type,
                            const std::string& viralItem, const Payload& payload = {});
    ActionPtr activity();  // lastEventTime becomes now; no event

    // A new message with the common keys; gamePlayId none means the current game play.
    MessagePtr createEventMessage(const std::string& eventName, const Payload& payload = {},
                                  const OptionalText& gamePlayId = std::nullopt);

private:
    ActionPtr invoke(core::analytic::IDispatcher::Action action);
    void enqueue(MessagePtr message, bool important = true);
    // The argument when it is specified, else the current game play; throws text when neither is.
    std::string resolveGamePlayId(const OptionalText& gamePlayId, const std::string& text) const;
    void writeCounters(model::EventMessage& message, const std::string& gamePlayId) const;
    void clearCounters(const std::string& gamePlayId);
    ActionPtr adEvent(const std::string& eventName, const std::string& adProvider, const std::string& adDimensions,
                      const std::string& ad, const Payload& payload);

    std::shared_ptr<core::analytic::IEnvironment> _environment;
    std::shared_ptr<queue::IPersistentQueue> _persistentQueue;
    std::shared_ptr<queue::IPersistentQueue> _notImportantQueue;
    std::shared_ptr<core::analytic::IDispatcher> _dispatcher;
    core::analytic::Settings _settings;
    std::shared_ptr<const utils::WallClock> _wallClock;
    const platform::runtime::Clock& _clock;
    std::unique_ptr<QueueWorker> _queueWorker;
    int64_t _lastEventTime;
};

}  // namespace trellan::analytics::sdk::impl
