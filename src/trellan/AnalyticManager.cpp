/*
 * Forwards game events to Events::track() and attaches Google Analytics data where that is
 * configured. initialize comes first: it sets two flags that the later calls consult, builds the
 * tracking factory and starts Events. Most event methods then take the same path: check refuses
 * the call if no session ids were supplied, marked merges the caller's payload with the GA event,
 * and the tracker's Action is returned. The two sendGA methods skip check and build a payload
 * marked as GA only, so they also work without session ids.
 */
#include "trellan/AnalyticManager.h"

#include "core/analytic/GAEvent.h"
#include "core/analytic/GAInfo.h"
#include "core/analytic/UserIdentity.h"
#include "platform/crypto/Guid.h"
#include "trellan/analytics/ga/GAVelTracker.h"
#include "trellan/analytics/sdk/Events.h"
#include "trellan/exceptions/AnalyticsException.h"
#include "trellan/factories/TrackingFactory.h"

namespace trellan {

using analytics::sdk::Events;
using core::analytic::GAInfo;
using core::analytic::SessionInfo;
using core::analytic::TAInfo;

// The folder is only kept here; createFactory hands it on during initialize.
AnalyticManager::AnalyticManager(std::filesystem::path storageFolder) : _storageFolder(std::move(storageFolder)) {}

AnalyticManager::~AnalyticManager() = default;

// The two inputs are independent. Without GA info the sendGA methods return null and GA data is
// left out of other events. Without session info the checked event methods throw. With neither,
// both effects apply.
void AnalyticManager::initialize(const TAInfo& taInfo, std::shared_ptr<GAInfo> gaInfo)
{
    _trellanServerUrl = taInfo.trellanServerUrl();
    if (gaInfo)
        _gaTracker = std::make_shared<analytics::ga::GAVelTracker>(gaInfo->domain(), gaInfo->account(), gaInfo->mode());
    _onlyInternalAnalytic = !gaInfo;

    auto sessionInfo = taInfo.sessionInfo();
    // Events needs a session in either case, so one is made from random GUIDs. The flag records
    // that the ids were not supplied, which makes check throw later.
    if (!sessionInfo) {
        _appId = platform::crypto::Guid::create();
        _hostId = platform::crypto::Guid::create();
        sessionInfo = SessionInfo(platform::crypto::Guid::create(), _appId, _hostId);
        _onlyGoogleAnalytic = true;
    }
    const bool isDebug = taInfo.validationOptions() == core::analytic::ValidationOptions::RaiseErrors;
    // Must follow the creation of _gaTracker and the choice of session, because the factory
    // receives both.
    auto factory = createFactory(taInfo, *sessionInfo, isDebug);
    Events::initialize(*sessionInfo, taInfo.stage(), taInfo.inputState(), serverOf(taInfo), nullptr, taInfo.settings(),
                       std::move(factory));
}

// Passes _gaTracker as it stands, which is null if no GA info was given, and the same server value
// that Events receives.
std::shared_ptr<analytics::sdk::api::ITrackingFactory>
AnalyticManager::createFactory(const TAInfo& taInfo, const SessionInfo& sessionInfo, bool isDebug)
{
    return std::make_shared<factories::TrackingFactory>(serverOf(taInfo), nullptr, sessionInfo, isDebug, taInfo.stage(),
                                                        taInfo.inputState(), _gaTracker, _storageFolder);
}

std::optional<std::string> AnalyticManager::serverOf(const TAInfo& taInfo)
{
    // No address means no sender: nothing leaves the machine.
    if (taInfo.trellanServerUrl().empty()) return std::nullopt;
    return taInfo.trellanServerUrl();
}

// Throws before anything is forwarded. If the caller also supplied a GA event, the message adds
// USE_GA_CALLS, since that part can still go out through sendGAEvent. A null gaEvent is no error.
void AnalyticManager::check(const GAEventPtr& gaEvent) const
{
    if (_onlyGoogleAnalytic) throw exceptions::AnalyticsException(gaEvent ? NO_IDS + USE_GA_CALLS : NO_IDS);
}

// Works on a new ClientPayload, so the caller's payload stays unchanged; an unset payload gives an
// empty result.
AnalyticManager::ClientPayload AnalyticManager::marked(const Payload& payload, const GAEventPtr& gaEvent) const
{
    ClientPayload result;
    if (payload)
        for (const auto& [key, value] : *payload) result.set(key, value);
    // Without GA configured the GA event is left out, but the event itself is still sent.
    if (!_onlyInternalAnalytic && gaEvent) result.set(GA_EVENT_KEY, gaEvent->toJson());
    return result;
}

// Callers must expect a null Action when GA is not configured. The event travels through Events
// under the name GOOGLE_EVENT.
AnalyticManager::Action AnalyticManager::sendGAEvent(GAEventPtr gaEvent, bool important)
{
    if (_onlyInternalAnalytic) return nullptr;
    ClientPayload payload;
    payload.set(ONLY_GA_KEY, true);
    // A null gaEvent still sends an event, carrying only the ONLY_GA_KEY mark.
    if (gaEvent) payload.set(GA_EVENT_KEY, gaEvent->toJson());
    return Events::track()->customEvent(GOOGLE_EVENT, important, payload);
}

// Works like sendGAEvent, but carries the page name under GA_PAGE_URL_KEY in place of a GA event.
AnalyticManager::Action AnalyticManager::sendGAPageView(const std::string& pageName, bool important)
{
    if (_onlyInternalAnalytic) return nullptr;
    ClientPayload payload;
    payload.set(ONLY_GA_KEY, true);
    payload.set(GA_PAGE_URL_KEY, pageName);
    return Events::track()->customEvent(GOOGLE_PAGE_VIEW, important, payload);
}

// Joins identity and provider into one UserIdentity for the tracker. The check comes first, as in
// the methods below, so a refused call does no other work.
AnalyticManager::Action AnalyticManager::userIdentity(const std::string& identity, const std::string& identityProvider,
                                                      Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->userIdentity(core::analytic::UserIdentity(identity, identityProvider),
                                         marked(payload, gaEvent));
}

// Announces the session to the tracker; the session ids themselves were fixed in initialize.
AnalyticManager::Action AnalyticManager::beginSession(Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->beginSession(marked(payload, gaEvent));
}

// Only forwards the event: the flags and the tracker stay as they are, so nothing in this class
// blocks later calls.
AnalyticManager::Action AnalyticManager::endSession(Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->endSession(marked(payload, gaEvent));
}

// The caller supplies gamePlayId and must reuse it for the pause, resume and end of the same play,
// as this class remembers no current game. Unset modes are passed on unset.
AnalyticManager::Action AnalyticManager::beginGamePlay(const std::string& gamePlayId, const std::string& level,
                                                       bool isReplay, std::optional<std::string> gameMode,
                                                       std::optional<std::string> gameSubMode, Payload payload,
                                                       GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->beginGamePlay(gamePlayId, level, isReplay, gameMode, gameSubMode, marked(payload, gaEvent));
}

// Takes the score so far from the caller; no score is kept here.
AnalyticManager::Action AnalyticManager::pauseGamePlay(const std::string& gamePlayId, const std::string& level,
                                                       double score, Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->pauseGamePlay(gamePlayId, level, score, marked(payload, gaEvent));
}

// Takes the modes again and no score, mirroring beginGamePlay without the replay flag.
AnalyticManager::Action AnalyticManager::resumeGamePlay(const std::string& gamePlayId, const std::string& level,
                                                        std::optional<std::string> gameMode,
                                                        std::optional<std::string> gameSubMode, Payload payload,
                                                        GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->resumeGamePlay(gamePlayId, level, gameMode, gameSubMode, marked(payload, gaEvent));
}

// Adds the end state to what pauseGamePlay reports. No test is made that the play was begun.
AnalyticManager::Action AnalyticManager::endGamePlay(const std::string& gamePlayId, const std::string& level,
                                                     double score, core::analytic::EndState endState, Payload payload,
                                                     GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->endGamePlay(gamePlayId, level, score, endState, marked(payload, gaEvent));
}

// Cannot use check, because its GA part is a page string and not a GAEvent; the same rule is
// written out here.
AnalyticManager::Action AnalyticManager::pageView(const std::string& pageName, std::optional<std::string> gaPageView,
                                                  int stepNumber, Payload payload)
{
    if (_onlyGoogleAnalytic) throw exceptions::AnalyticsException(gaPageView ? NO_IDS + USE_GA_CALLS : NO_IDS);
    // Null for the GA event, so only the caller's entries are copied.
    auto forwarded = marked(payload, nullptr);
    // With GA configured, pageView("menu", "/menu", 1, payload) sends the page "menu" with "/menu"
    // under GA_PAGE_URL_KEY. Without GA the second name is dropped.
    if (!_onlyInternalAnalytic && gaPageView) forwarded.set(GA_PAGE_URL_KEY, *gaPageView);
    return Events::track()->pageView(pageName, stepNumber, forwarded);
}

// The price is a PriceInfo here, whereas purchaseVirtual takes a second item as payment. Unset
// optionals are forwarded unset.
AnalyticManager::Action AnalyticManager::purchase(std::optional<core::analytic::TransactionInfo> transaction,
                                                  std::optional<core::analytic::ItemInfo> purchaseItem,
                                                  std::optional<core::analytic::PriceInfo> priceInfo,
                                                  std::optional<std::string> location, Payload payload,
                                                  GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->purchase(std::move(transaction), std::move(purchaseItem), std::move(priceInfo), location,
                                     marked(payload, gaEvent));
}

// Mind the order of the two ItemInfo arguments: the item bought comes first and the item paid with
// second. They share a type, so the compiler cannot catch a swap.
AnalyticManager::Action AnalyticManager::purchaseVirtual(std::optional<core::analytic::TransactionInfo> transaction,
                                                         std::optional<core::analytic::ItemInfo> purchaseItem,
                                                         std::optional<core::analytic::ItemInfo> paymentItem,
                                                         std::optional<std::string> location, Payload payload,
                                                         GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->purchaseVirtual(std::move(transaction), std::move(purchaseItem), std::move(paymentItem),
                                            location, marked(payload, gaEvent));
}

// The three ad arguments are all strings, so their order is the caller's responsibility.
AnalyticManager::Action AnalyticManager::adImpression(const std::string& adProvider, const std::string& adDimensions,
                                                      const std::string& ad, Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->adImpression(adProvider, adDimensions, ad, marked(payload, gaEvent));
}

// Takes the same arguments in the same order as adImpression, so a click can be reported with the
// values of its impression.
AnalyticManager::Action AnalyticManager::adClick(const std::string& adProvider, const std::string& adDimensions,
                                                 const std::string& ad, Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->adClick(adProvider, adDimensions, ad, marked(payload, gaEvent));
}

// Unlike sendGAEvent, this needs supplied session ids and does not set ONLY_GA_KEY, even when a GA
// event is attached.
AnalyticManager::Action AnalyticManager::customEvent(const std::string& eventName, bool important, Payload payload,
                                                     GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->customEvent(eventName, important, marked(payload, gaEvent));
}

// Reports a change described by the caller; no inventory is held or updated here.
AnalyticManager::Action
AnalyticManager::inventoryUpdate(std::optional<core::analytic::ItemInfo> item,
                                 std::optional<core::analytic::InventoryTransactionInfo> transaction, Payload payload,
                                 GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->inventoryUpdate(std::move(item), std::move(transaction), marked(payload, gaEvent));
}

// An unset gender is passed on and not replaced by a default.
AnalyticManager::Action AnalyticManager::userGender(std::optional<core::analytic::Gender> gender, Payload payload,
                                                    GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->userGender(gender, marked(payload, gaEvent));
}

// The number is forwarded without conversion or range check, so its unit must be the one the
// tracker expects.
AnalyticManager::Action AnalyticManager::userDateOfBirth(std::optional<int64_t> dateOfBirth, Payload payload,
                                                         GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->userDateOfBirth(dateOfBirth, marked(payload, gaEvent));
}

// Takes the location as text; userLocationByGPS is the variant for coordinates.
AnalyticManager::Action AnalyticManager::userLocation(std::optional<std::string> location, Payload payload,
                                                      GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->userLocation(location, marked(payload, gaEvent));
}

// Coordinates and accuracy are forwarded without a range check.
AnalyticManager::Action AnalyticManager::userLocationByGPS(double latitude, double longitude, double accuracy,
                                                           Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->userLocationByGPS(latitude, longitude, accuracy, marked(payload, gaEvent));
}

// Carries nothing but the optional payload and GA event, yet is still refused without supplied
// session ids.
AnalyticManager::Action AnalyticManager::ping(Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->ping(marked(payload, gaEvent));
}

// The exception pointer may be null when there is only a message; it is not rethrown or inspected
// here.
AnalyticManager::Action AnalyticManager::error(const std::string& message, std::exception_ptr exception,
                                               Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->error(message, std::move(exception), marked(payload, gaEvent));
}

AnalyticManager::Action AnalyticManager::awardEarned(const std::string& award, Payload payload, GAEventPtr gaEvent)
{
    check(gaEvent);
    return Events::track()->awardEarned(award, marked(payload, gaEvent));
}

// Skips check and takes no payload, so it does not throw for missing session ids and cannot carry
// GA data.
AnalyticManager::Action AnalyticManager::activity()
{
    return Events::track()->activity();
}

// Also skips check. The tracker takes the game play id first, so the arguments are reordered here;
// an unset id is passed on unset.
AnalyticManager::Action AnalyticManager::increaseCounter(const std::string& name, int value,
                                                         std::optional<std::string> gamePlayId)
{
    return Events::track()->increaseCounter(gamePlayId, name, value);
}

}  // namespace trellan
