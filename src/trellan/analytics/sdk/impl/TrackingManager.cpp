/*
 * Turns tracking calls into queued event messages. An event method hands an action to the
 * dispatcher; inside it createEventMessage() fills in the identity and numbering shared by all
 * events, the method adds its own keys, and enqueue() picks one of two queues. The environment is
 * shared state, holding the session, the step and event numbers and the game play contexts with
 * their counters, so the order of steps inside an action decides which values a message carries.
 * Apart from this, flushEvents() drains both queues through one QueueWorker.
 */
#include "trellan/analytics/sdk/impl/TrackingManager.h"

#include "core/analytic/AnalyticsException.h"
#include "core/analytic/EventCorruptedException.h"
#include "core/ui/components/textfield/Utf16.h"
#include "platform/base/Trace.h"
#include "platform/crypto/Guid.h"
#include "trellan/analytics/sdk/impl/queue/MixedQueue.h"
#include "trellan/analytics/sdk/utils/DateUtils.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace trellan::analytics::sdk::impl {

using core::analytic::AnalyticsException;
using model::PayloadValue;

namespace {

// Keeps the key in the payload with a null value, so a text that was not given still shows up as
// such.
PayloadValue textOrNull(const std::optional<std::string>& text)
{
    return text ? PayloadValue(*text) : PayloadValue(nullptr);
}

// An id made of spaces alone counts as absent, so " " and none are treated alike. The unsigned
// char parameter matters: std::isspace is undefined for negative values, which UTF-8 bytes can be
// where char is signed.
bool specified(const std::optional<std::string>& id)
{
    return id && std::any_of(id->begin(), id->end(), [](unsigned char c) { return !std::isspace(c); });
}

bool blank(const std::string& text)
{
    // The string converts to an optional that is set, so its characters alone decide; an empty
    // string is blank.
    return !specified(text);
}

// What a record or an enumeration given as none fails with, as reading it would.
template <typename T>
const T& required(const std::optional<T>& value, const char* name)
{
    // Callers use this after the message is built but before enqueue(), so a missing record ends
    // the action with nothing queued. The result refers into the optional passed in, which must
    // outlive its use.
    if (!value) throw std::invalid_argument(std::string(name) + " is none");
    return *value;
}

// The first limit UTF-16 code units, never splitting a surrogate pair.
std::string cutToUtf16(const std::string& text, int limit)
{
    using core::ui::components::textfield::Utf16;
    std::u16string units = Utf16::fromUtf8(text);
    // The limit counts UTF-16 units, not bytes: an accented letter that takes two bytes in UTF-8
    // still counts as one.
    if (units.size() <= static_cast<std::size_t>(limit)) return text;
    std::size_t cut = static_cast<std::size_t>(limit);
    // If the last unit kept is a high surrogate, its other half falls outside, so the cut moves
    // back by one. With a limit of 5, four plain letters and an emoji make 6 units; the fifth is
    // the high half, so the cut becomes 4 and only the letters remain.
    if (cut > 0 && units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
    return Utf16::toUtf8(units.substr(0, cut));
}

// Reads the text by rethrowing, since an exception_ptr gives no direct access to its exception.
// The pointer must not be null, which error() checks before calling. Anything not derived from
// std::exception gets the fixed text.
std::string messageOf(std::exception_ptr exception)
{
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// The prefix keeps two items apart in one payload: "Item" gives ItemKey and "PaymentItem" gives
// PaymentItemKey, which is how purchaseVirtual() stores both.
void writeItem(model::Payload& payload, const core::analytic::ItemInfo& item, const std::string& prefix)
{
    payload.set(prefix + "Key", item.key());
    payload.set(prefix + "Name", item.name());
    payload.set(prefix + "Type", item.type());
    payload.set(prefix + "Quantity", static_cast<int64_t>(item.quantity()));
}

// Serves the two purchase events, where a transaction is required. inventoryUpdate() writes its
// own keys, as its transaction may be missing and has a type in place of a result.
void writeTransaction(model::Payload& payload, const core::analytic::TransactionInfo& transaction)
{
    payload.set("TransactionId", transaction.id());
    payload.set("TransactionProvider", transaction.provider());
    payload.set("TransactionResult", toString(transaction.result()));
}

// The keys of both viral events; the request id is checked once the message is built.
void writeViral(model::Payload& payload, const std::optional<std::string>& requestId,
                std::optional<core::analytic::ViralType> type, const std::string& viralItem)
{
    // Thrown before any viral key is set and before the caller enqueues, so a refused request
    // leaves nothing in the queue.
    if (!requestId || requestId->empty()) throw AnalyticsException(TrackingManager::REQUEST_ID_INVALID);
    payload.set("ViralType", toString(required(type, "type")));
    payload.set("ViralItem", viralItem);
    payload.set("ViralRequestId", *requestId);
}

}  // namespace

TrackingManager::TrackingManager(std::shared_ptr<core::analytic::IEnvironment> environment,
                                 std::shared_ptr<queue::IPersistentQueue> persistentQueue,
                                 std::shared_ptr<queue::IPersistentQueue> notImportantQueue,
                                 std::shared_ptr<api::IEventSender> eventSender,
                                 std::shared_ptr<core::analytic::IDispatcher> dispatcher,
                                 core::analytic::Settings settings, std::shared_ptr<const utils::WallClock> wallClock,
                                 const platform::runtime::Clock& clock)
    : _environment(std::move(environment)),
      _persistentQueue(std::move(persistentQueue)),
      _notImportantQueue(std::move(notImportantQueue)),
      _dispatcher(std::move(dispatcher)),
      _settings(std::move(settings)),
      _wallClock(std::move(wallClock)),
      _clock(clock),
      _lastEventTime(clock.now())
{
    // Without a sender there is no worker, and flushEvents() returns at once. Events are still
    // built and queued, and they read their IsOffline value from the state set here.
    if (!eventSender) {
        _environment->setIsOffline(true);
        return;
    }
    // The worker gets both queues as one, so it need not know which messages are important.
    auto mixed = std::make_shared<queue::MixedQueue>(_persistentQueue, _notImportantQueue);
    _queueWorker = std::make_unique<QueueWorker>(mixed, std::move(eventSender), _environment, _settings,
                                                 CHECK_CONNECTION_INTERVAL, _wallClock);
}

// The worker drops a damaged message itself, so nothing is removed here: the message at the
// error's index need not be the damaged one.
void TrackingManager::flushEvents()
{
    // A waiting worker still has a request and its transaction open, and sendEvents() does not
    // check for that itself, so the rule of one request at a time is kept here. A null worker
    // means the client was made without a sender.
    if (!_queueWorker || _queueWorker->isWaiting()) return;
    try {
        _queueWorker->sendEvents();
    } catch (const core::analytic::EventCorruptedException& e) {
        platform::base::traceLine(std::string("TrackingManager => flushEvents :: ") + e.what());
    }
}

// Builds the part common to all events; the event methods add their own keys to the result. It
// also changes state, advancing the event number and moving _lastEventTime, so it is to be called
// once per event. If the action throws later on, the number stays advanced.
TrackingManager::MessagePtr TrackingManager::createEventMessage(const std::string& eventName, const Payload& payload,
                                                                const OptionalText& gamePlayId)
{
    auto message = std::make_shared<model::EventMessage>();
    message->eventName = eventName;
    message->eventId = platform::crypto::Guid::create();
    // One reading serves both eventTime and createTimeNumber, so the two describe the same moment.
    const int64_t now = _wallClock->now();
    message->eventTime = utils::DateUtils::getTimeUtc(now);
    message->createTimeNumber = now;
    message->appId = _environment->appId();
    message->hostId = _environment->hostId();
    message->SDK = _environment->SDK();

    auto& keys = message->payload;
    // The assignment replaces the whole payload, so it has to come before the shared keys are set;
    // the other way round would wipe them.
    keys = payload;
    keys.set("UserId", _environment->userId());
    keys.set("DeviceId", _environment->deviceId());
    keys.set("AppVersion", _environment->appVersion());
    keys.set("AppInstanceId", _environment->appInstanceId());
    keys.set("SessionId", _environment->sessionId());
    keys.set("IsOffline", _environment->isOffline());
    // The message carries the number from before the increase: with the counter at 0 this event
    // gets 0 and the next one gets 1.
    keys.set("EventNumber", static_cast<int64_t>(_environment->eventNumber()));
    _environment->setEventNumber(_environment->eventNumber() + 1);

    // An id passed in wins over the current one; the pause, resume and end events pass theirs, and
    // the others rely on the environment. With no id at all, GamePlayId is written as null and no
    // mode keys are added.
    const OptionalText id = gamePlayId ? gamePlayId : _environment->gamePlayId();
    keys.set("GamePlayId", textOrNull(id));
    if (const auto context = id ? _environment->getGamePlayContext(id) : nullptr) {
        if (context->gameMode()) keys.set("GameMode", *context->gameMode());
        if (context->gameSubMode()) keys.set("GameSubMode", *context->gameSubMode());
    }
    // Comes from the clock given to the constructor, not from the wall clock behind eventTime, so
    // the two values should not be compared.
    _lastEventTime = _clock.now();
    return message;
}

TrackingManager::ActionPtr TrackingManager::invoke(core::analytic::IDispatcher::Action action)
{
    return _dispatcher->invoke(std::move(action));
}

// Importance matters only for the choice of queue; the message itself carries no mark of it. The
// message is handed over, so callers finish all payload changes first.
void TrackingManager::enqueue(MessagePtr message, bool important)
{
    (important ? _persistentQueue : _notImportantQueue)->enqueue(std::move(message));
}

std::string TrackingManager::resolveGamePlayId(const OptionalText& gamePlayId, const std::string& text) const
{
    // A blank id falls back to the current game play, and if that is blank too the action fails
    // with the caller's text. For example, " " with a current id of "g1" gives "g1".
    const OptionalText resolved = specified(gamePlayId) ? gamePlayId : _environment->gamePlayId();
    if (!specified(resolved)) throw AnalyticsException(text);
    return *resolved;
}

void TrackingManager::writeCounters(model::EventMessage& message, const std::string& gamePlayId) const
{
    // Each counter becomes a payload key under its own name, next to keys such as Level and Score.
    // An id without a context adds nothing.
    if (const auto context = _environment->getGamePlayContext(gamePlayId))
        for (const auto& [name, value] : context->stats()) message.payload.set(name, value);
}

void TrackingManager::clearCounters(const std::string& gamePlayId)
{
    // Empties the counters but keeps the context, so later events of the same game play can still
    // read its modes.
    if (const auto context = _environment->getGamePlayContext(gamePlayId)) context->setStats({});
}

TrackingManager::ActionPtr TrackingManager::beginSession(const Payload& payload)
{
    // The payload is copied into the action because the caller's object may be gone by the time
    // the dispatcher runs it. The other event methods capture their arguments by value for the
    // same reason.
    return invoke([this, payload] { enqueue(createEventMessage("BeginSession", payload)); });
}

TrackingManager::ActionPtr TrackingManager::endSession(const Payload& payload)
{
    return invoke([this, payload] {
        // Built before the resets, so EndSession still carries the old session id and the next
        // number of that session. The event after it has the new id and EventNumber 0.
        auto message = createEventMessage("EndSession", payload);
        _environment->setSessionId(platform::crypto::Guid::create());
        _environment->setStepNumber(0);
        _environment->setEventNumber(0);
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::beginGamePlay(const OptionalText& gamePlayId, const std::string& level,
                                                          bool isReplay, const OptionalText& gameMode,
                                                          const OptionalText& gameSubMode, const Payload& payload)
{
    return invoke([=, this] {
        const std::string id = specified(gamePlayId) ? *gamePlayId : platform::crypto::Guid::create();
        // The message below is built without an explicit id and takes it from the environment, so
        // the context has to be registered first.
        _environment->setGamePlayContext(std::make_shared<core::analytic::GamePlayContext>(id, gameMode, gameSubMode));
        auto message = createEventMessage("BeginGamePlay", payload);
        message->payload.set("Level", level);
        message->payload.set("IsReplay", isReplay);
        enqueue(std::move(message));
        clearCounters(id);
    });
}

TrackingManager::ActionPtr TrackingManager::pauseGamePlay(const OptionalText& gamePlayId, const std::string& level,
                                                          double score, const Payload& payload)
{
    return invoke([=, this] {
        // Resolved before the message is built, so a missing id throws without using up an event
        // number.
        const std::string id = resolveGamePlayId(gamePlayId, GAME_PLAY_ID_REQUIRED);
        auto message = createEventMessage("PauseGamePlay", payload, id);
        message->payload.set("Level", level);
        message->payload.set("Score", score);
        // Counters are written, queued and then cleared, so a report holds what was counted since
        // the one before. If a counter is raised by 3 before a pause and by 2 after it,
        // PauseGamePlay carries 3 and EndGamePlay carries 2.
        writeCounters(*message, id);
        enqueue(std::move(message));
        clearCounters(id);
    });
}

TrackingManager::ActionPtr TrackingManager::resumeGamePlay(const OptionalText& gamePlayId, const std::string& level,
                                                           const OptionalText& gameMode,
                                                           const OptionalText& gameSubMode, const Payload& payload)
{
    return invoke([=, this] {
        // A given id gets a new context with the modes passed here. Without one, the current game
        // play keeps its context, and gameMode and gameSubMode are not used.
        if (specified(gamePlayId))
            _environment->setGamePlayContext(
                std::make_shared<core::analytic::GamePlayContext>(*gamePlayId, gameMode, gameSubMode));
        const std::string id = resolveGamePlayId(gamePlayId, GAME_PLAY_ID_REQUIRED);
        auto message = createEventMessage("ResumeGamePlay", payload, id);
        message->payload.set("Level", level);
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::endGamePlay(const OptionalText& gamePlayId, const std::string& level,
                                                        double score, std::optional<core::analytic::EndState> endState,
                                                        const Payload& payload)
{
    return invoke([=, this] {
        const std::string id = resolveGamePlayId(gamePlayId, GAME_PLAY_ID_REQUIRED);
        auto message = createEventMessage("EndGamePlay", payload, id);
        message->payload.set("Level", level);
        message->payload.set("Score", score);
        // A missing end state throws here, before the context is cleared, so the game play and its
        // counters remain and can still be ended.
        message->payload.set("EndState", toString(required(endState, "endState")));
        writeCounters(*message, id);
        enqueue(std::move(message));
        // Comes last because createEventMessage() and writeCounters() both read the context;
        // clearing it sooner would lose the modes and the counters.
        _environment->clearGamePlayContext(id);
    });
}

TrackingManager::ActionPtr TrackingManager::increaseCounter(const OptionalText& gamePlayId, const std::string& name,
                                                            int value)
{
    return invoke([=, this] {
        const std::string id = resolveGamePlayId(gamePlayId, COUNTER_GAME_PLAY_ID_REQUIRED);
        const auto context = _environment->getGamePlayContext(id);
        // An id alone is not enough, since the counter lives in the context. No message is queued
        // here: the sum waits in the context until a pause or end event writes it out.
        if (!context) throw AnalyticsException(GAME_PLAY_CONTEXT_NOT_FOUND);
        context->stats()[name] += value;
    });
}

TrackingManager::ActionPtr TrackingManager::purchase(std::optional<core::analytic::TransactionInfo> transaction,
                                                     std::optional<core::analytic::ItemInfo> purchaseItem,
                                                     std::optional<core::analytic::PriceInfo> priceInfo,
                                                     const OptionalText& location, const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("Purchase", payload);
        auto& keys = message->payload;
        writeTransaction(keys, required(transaction, "transaction"));
        writeItem(keys, required(purchaseItem, "purchaseItem"), "Item");
        const auto& price = required(priceInfo, "priceInfo");
        keys.set("Price", price.price());
        keys.set("Amount", price.amount());
        keys.set("TaxAmount", price.taxAmount());
        // A blank currency code is left out altogether, whereas a missing Location below is
        // written as null.
        if (!blank(price.currencyCode())) keys.set("CurrencyCode", price.currencyCode());
        keys.set("Location", textOrNull(location));
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::purchaseVirtual(std::optional<core::analytic::TransactionInfo> transaction,
                                                            std::optional<core::analytic::ItemInfo> purchaseItem,
                                                            std::optional<core::analytic::ItemInfo> paymentItem,
                                                            const OptionalText& location, const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("PurchaseVirtual", payload);
        auto& keys = message->payload;
        // The transaction and both items are required; whichever is missing first ends the action,
        // and the half-filled message is dropped with it.
        writeTransaction(keys, required(transaction, "transaction"));
        writeItem(keys, required(purchaseItem, "purchaseItem"), "Item");
        writeItem(keys, required(paymentItem, "paymentItem"), "PaymentItem");
        keys.set("Location", textOrNull(location));
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr
TrackingManager::inventoryUpdate(std::optional<core::analytic::ItemInfo> item,
                                 std::optional<core::analytic::InventoryTransactionInfo> transaction,
                                 const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("InventoryUpdate", payload);
        auto& keys = message->payload;
        writeItem(keys, required(item, "item"), "Item");
        // The transaction is optional here, unlike the item: its three keys are present in either
        // case and hold null when there was none.
        keys.set("TransactionId", transaction ? PayloadValue(transaction->id()) : PayloadValue(nullptr));
        keys.set("TransactionProvider", transaction ? PayloadValue(transaction->provider()) : PayloadValue(nullptr));
        keys.set("TransactionType", transaction ? PayloadValue(transaction->type()) : PayloadValue(nullptr));
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::userGender(std::optional<core::analytic::Gender> gender,
                                                       const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("UserGender", payload);
        // A missing gender throws instead of being sent as null, so a UserGender event in the
        // queue has a value.
        message->payload.set("Gender", toString(required(gender, "gender")));
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::userDateOfBirth(std::optional<int64_t> dateOfBirth, const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("UserDateOfBirth", payload);
        // The date must be on the same scale as the wall clock's reading, since the same routine
        // turns both into UTC text.
        message->payload.set("DateOfBirth", utils::DateUtils::getTimeUtc(required(dateOfBirth, "dateOfBirth")));
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::userLocation(const OptionalText& location, const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("UserLocation", payload);
        message->payload.set("Location", textOrNull(location));
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::userLocationByGPS(double latitude, double longitude, double accuracy,
                                                              const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("UserLocationByGPS", payload);
        message->payload.set("LocationLatitude", latitude);
        message->payload.set("LocationLongitude", longitude);
        message->payload.set("LocationAccuracy", accuracy);
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::userIdentity(std::optional<core::analytic::UserIdentity> userIdentity,
                                                         const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("UserIdentity", payload);
        // Throws an AnalyticsException with its own text, where other missing records fail with
        // the std::invalid_argument of required().
        if (!userIdentity) throw AnalyticsException(USER_IDENTITY_REQUIRED);
        message->payload.set("Identity", userIdentity->id());
        message->payload.set("IdentityProvider", userIdentity->provider());
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::ping(const Payload& payload)
{
    // An ordinary event that waits in the queue like the rest. It is not the worker's connection
    // check, which goes straight to the sender and bypasses both queues.
    return invoke([this, payload] { enqueue(createEventMessage("Ping", payload)); });
}

TrackingManager::ActionPtr TrackingManager::error(const std::string& message, std::exception_ptr exception,
                                                  const Payload& payload)
{
    // The copied exception_ptr keeps the exception alive until the action has read its text.
    return invoke([=, this] {
        auto built = createEventMessage("Error", payload);
        built->payload.set("Message", message);
        // Only the exception's text is cut, to maxPayloadValueLength() UTF-16 units; the message
        // above goes in whole. Without an exception the key is kept with null.
        built->payload.set("Exception",
                           exception ? PayloadValue(cutToUtf16(messageOf(exception), _settings.maxPayloadValueLength()))
                                     : PayloadValue(nullptr));
        enqueue(std::move(built));
    });
}

TrackingManager::ActionPtr TrackingManager::customEvent(const std::string& eventName, bool important,
                                                        const Payload& payload)
{
    // The one event method here that lets the caller choose the queue; the others leave importance
    // at its default. The event name is used as given.
    return invoke([=, this] { enqueue(createEventMessage(eventName, payload), important); });
}

TrackingManager::ActionPtr TrackingManager::awardEarned(const std::string& award, const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("AwardEarned", payload);
        message->payload.set("Award", award);
        enqueue(std::move(message));
    });
}

// Does the work for adImpression() and adClick(), which differ only in the event name. It already
// goes through the dispatcher, so those two return its action and must not wrap it in another.
TrackingManager::ActionPtr TrackingManager::adEvent(const std::string& eventName, const std::string& adProvider,
                                                    const std::string& adDimensions, const std::string& ad,
                                                    const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage(eventName, payload);
        message->payload.set("AdProvider", adProvider);
        message->payload.set("AdDimensions", adDimensions);
        message->payload.set("Ad", ad);
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::adImpression(const std::string& adProvider, const std::string& adDimensions,
                                                         const std::string& ad, const Payload& payload)
{
    return adEvent("AdImpression", adProvider, adDimensions, ad, payload);
}

TrackingManager::ActionPtr TrackingManager::adClick(const std::string& adProvider, const std::string& adDimensions,
                                                    const std::string& ad, const Payload& payload)
{
    return adEvent("AdClick", adProvider, adDimensions, ad, payload);
}

TrackingManager::ActionPtr TrackingManager::pageView(const std::string& pageName, int stepNumber,
                                                     const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("PageView", payload);
        message->payload.set("PageName", pageName);
        int step = stepNumber;
        // A step of -1 asks for automatic numbering from the environment. After a session ends,
        // two such views get 0 and 1; a view with an explicit step of 7 then sends 7 and leaves
        // the counter alone, so the next automatic one gets 2.
        if (step == -1) {
            step = _environment->stepNumber();
            _environment->setStepNumber(step + 1);
        }
        message->payload.set("Step", static_cast<int64_t>(step));
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::viralRequest(const OptionalText& requestId,
                                                         std::optional<core::analytic::ViralType> type,
                                                         const std::string& viralItem,
                                                         std::optional<core::analytic::UserIdentity> sentUserInfo,
                                                         const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("ViralRequest", payload);
        writeViral(message->payload, requestId, type, viralItem);
        // Without sentUserInfo both keys are left out, not written as null.
        if (sentUserInfo) {
            message->payload.set("SentUserId", sentUserInfo->id());
            message->payload.set("IdentityProvider", sentUserInfo->provider());
        }
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::viralResponse(const OptionalText& requestId,
                                                          std::optional<core::analytic::ViralType> type,
                                                          const std::string& viralItem, const Payload& payload)
{
    return invoke([=, this] {
        auto message = createEventMessage("ViralResponse", payload);
        // Writes the same keys under the same checks as viralRequest(), so a response can be
        // matched to its request by ViralRequestId.
        writeViral(message->payload, requestId, type, viralItem);
        enqueue(std::move(message));
    });
}

TrackingManager::ActionPtr TrackingManager::activity()
{
    // Queues nothing and uses no event number; it only moves _lastEventTime, as building an event
    // does. Going through the dispatcher keeps this write in order with the other actions that set
    // the same field.
    return invoke([this] { _lastEventTime = _clock.now(); });
}

}  // namespace trellan::analytics::sdk::impl
