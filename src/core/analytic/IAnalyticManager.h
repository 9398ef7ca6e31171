/*
 * Sets the contract between game code and an analytics client: initialize hands over the account
 * records, and the other calls each report one thing. Many of them end in the same two optional
 * arguments, a payload of named values and a web event to go with the report. No call returns a
 * session or game play object, so the caller keeps the game play id and passes it again to each
 * later call about that play.
 */
#pragma once

#include "core/analytic/EndState.h"
#include "core/analytic/Gender.h"
#include "core/analytic/InventoryTransactionInfo.h"
#include "core/analytic/ItemInfo.h"
#include "core/analytic/PayloadValue.h"
#include "core/analytic/PriceInfo.h"
#include "core/analytic/TAInfo.h"
#include "core/analytic/TransactionInfo.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace core::analytic {

// Only shared pointers to these types appear here, so a declaration is enough. Code that creates
// an event or uses an action must include the full header.
class GAInfo;
class GAEvent;
class IAsyncAction;

// The game's one way to analytics. Each report is queued and returns at once; the handle it
// gives may be ignored. The web-analytics calls give none when no web-analytics record was given.
// A payload's values reach the wire as they are given: texts, numbers, Booleans and nulls.
class IAnalyticManager {
public:
    using Payload = std::optional<std::map<std::string, PayloadValue>>;
    using GAEventPtr = std::shared_ptr<GAEvent>;
    using Action = std::shared_ptr<IAsyncAction>;

    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~IAnalyticManager() = default;

    // taInfo is passed by reference, so an implementation that needs it later must keep a copy;
    // gaInfo is shared and may be null.
    virtual void initialize(const TAInfo& taInfo, std::shared_ptr<GAInfo> gaInfo = nullptr) = 0;
    // The event is the report itself here and has no default; in the calls below it is an optional
    // extra.
    virtual Action sendGAEvent(GAEventPtr gaEvent, bool important = true) = 0;
    virtual Action sendGAPageView(const std::string& pageName, bool important = true) = 0;
    virtual Action userIdentity(const std::string& identity, const std::string& identityProvider,
                                Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    // No payload and an empty map are different values, and an implementation can tell them apart.
    virtual Action beginSession(Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    virtual Action endSession(Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    // Defaults can only be left off from the end, so a payload needs both modes spelled out:
    // beginGamePlay(id, level, false, std::nullopt, std::nullopt, payload).
    virtual Action beginGamePlay(const std::string& gamePlayId, const std::string& level, bool isReplay,
                                 std::optional<std::string> gameMode = std::nullopt,
                                 std::optional<std::string> gameSubMode = std::nullopt, Payload payload = std::nullopt,
                                 GAEventPtr gaEvent = nullptr) = 0;
    // Takes the score but no modes, while resumeGamePlay takes the modes but no score.
    virtual Action pauseGamePlay(const std::string& gamePlayId, const std::string& level, double score,
                                 Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    virtual Action resumeGamePlay(const std::string& gamePlayId, const std::string& level,
                                  std::optional<std::string> gameMode = std::nullopt,
                                  std::optional<std::string> gameSubMode = std::nullopt, Payload payload = std::nullopt,
                                  GAEventPtr gaEvent = nullptr) = 0;
    // The end state has no default, so each caller must choose one; EndState::Undefined is there
    // for an unknown outcome.
    virtual Action endGamePlay(const std::string& gamePlayId, const std::string& level, double score, EndState endState,
                               Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    // A web page name takes the place of the web event. The default step of -1 keeps a step that
    // was not given distinct from step 0.
    virtual Action pageView(const std::string& pageName, std::optional<std::string> gaPageView = std::nullopt,
                            int stepNumber = -1, Payload payload = std::nullopt) = 0;
    // The first three arguments may be empty but have no default, so a caller has to write
    // std::nullopt for what it lacks.
    virtual Action purchase(std::optional<TransactionInfo> transaction, std::optional<ItemInfo> purchaseItem,
                            std::optional<PriceInfo> priceInfo, std::optional<std::string> location = std::nullopt,
                            Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    // Payment is described by an item here, where purchase takes a price.
    virtual Action purchaseVirtual(std::optional<TransactionInfo> transaction, std::optional<ItemInfo> purchaseItem,
                                   std::optional<ItemInfo> paymentItem,
                                   std::optional<std::string> location = std::nullopt, Payload payload = std::nullopt,
                                   GAEventPtr gaEvent = nullptr) = 0;
    // All three texts have the same type, so the compiler does not notice a wrong order; adClick
    // takes them in the same order.
    virtual Action adImpression(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                                Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    virtual Action adClick(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                           Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    // The flag stands before the payload, so a call with a payload must give both:
    // customEvent(name, true, payload).
    virtual Action customEvent(const std::string& eventName, bool important = true, Payload payload = std::nullopt,
                               GAEventPtr gaEvent = nullptr) = 0;
    virtual Action inventoryUpdate(std::optional<ItemInfo> item,
                                   std::optional<InventoryTransactionInfo> transaction = std::nullopt,
                                   Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    // toString takes a plain Gender, so an implementation must deal with the empty value before it
    // asks for the name.
    virtual Action userGender(std::optional<Gender> gender, Payload payload = std::nullopt,
                              GAEventPtr gaEvent = nullptr) = 0;
    // The date is an instant in ms since 1970.
    virtual Action userDateOfBirth(std::optional<int64_t> dateOfBirth, Payload payload = std::nullopt,
                                   GAEventPtr gaEvent = nullptr) = 0;
    virtual Action userLocation(std::optional<std::string> location, Payload payload = std::nullopt,
                                GAEventPtr gaEvent = nullptr) = 0;
    // Latitude comes first, then longitude; both are doubles, so swapped arguments still compile.
    virtual Action userLocationByGPS(double latitude, double longitude, double accuracy, Payload payload = std::nullopt,
                                     GAEventPtr gaEvent = nullptr) = 0;
    virtual Action ping(Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) = 0;
    // An exception_ptr can hold any thrown type, and its text is read by rethrowing it inside a
    // try block. It can also be null, which must be tested before the rethrow.
    virtual Action error(const std::string& message, std::exception_ptr exception, Payload payload = std::nullopt,
                         GAEventPtr gaEvent = nullptr) = 0;
    virtual Action awardEarned(const std::string& award, Payload payload = std::nullopt,
                               GAEventPtr gaEvent = nullptr) = 0;
    virtual Action activity() = 0;
    // Has no payload or web event. Naming a game play means giving the value as well:
    // increaseCounter("words", 1, id).
    virtual Action increaseCounter(const std::string& name, int value = 1,
                                   std::optional<std::string> gamePlayId = std::nullopt) = 0;
};

}  // namespace core::analytic
