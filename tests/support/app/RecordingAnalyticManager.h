/*
 * Declares an analytics manager that tests can question after the fact. Code under test calls it
 * through the IAnalyticManager interface, while the test holds the concrete type and reads calls()
 * and initialized(). The two kinds of state are independent: reports fill the list, initialize
 * sets the flag, and neither checks the other, so reports made before initialize are recorded as
 * well.
 */
#pragma once

#include "core/analytic/IAnalyticManager.h"

#include <string>
#include <vector>

namespace support::app {

// Analytics that sends nothing: each report is written down as one line, the operation's name
// and the arguments that tell one report from another. For tests of the game and its start-up.
class RecordingAnalyticManager : public ::core::analytic::IAnalyticManager {
public:
    // Gives a reference to the live list, not a snapshot. Later reports show up in it, and they
    // may move its elements, so copy the list before comparing a state from before with one from
    // after.
    const std::vector<std::string>& calls() const { return _calls; }
    // Lets a test drop the start-up's lines and look only at what follows. The initialized flag
    // keeps its value.
    void clearCalls() { _calls.clear(); }
    bool initialized() const { return _initialized; }

    void initialize(const ::core::analytic::TAInfo& taInfo, std::shared_ptr<::core::analytic::GAInfo> gaInfo) override;
    Action sendGAEvent(GAEventPtr gaEvent, bool important) override;
    Action sendGAPageView(const std::string& pageName, bool important) override;
    Action userIdentity(const std::string& identity, const std::string& identityProvider, Payload payload,
                        GAEventPtr gaEvent) override;
    Action beginSession(Payload payload, GAEventPtr gaEvent) override;
    Action endSession(Payload payload, GAEventPtr gaEvent) override;
    Action beginGamePlay(const std::string& gamePlayId, const std::string& level, bool isReplay,
                         std::optional<std::string> gameMode, std::optional<std::string> gameSubMode, Payload payload,
                         GAEventPtr gaEvent) override;
    Action pauseGamePlay(const std::string& gamePlayId, const std::string& level, double score, Payload payload,
                         GAEventPtr gaEvent) override;
    Action resumeGamePlay(const std::string& gamePlayId, const std::string& level, std::optional<std::string> gameMode,
                          std::optional<std::string> gameSubMode, Payload payload, GAEventPtr gaEvent) override;
    Action endGamePlay(const std::string& gamePlayId, const std::string& level, double score,
                       ::core::analytic::EndState endState, Payload payload, GAEventPtr gaEvent) override;
    // Of these arguments only the page name reaches the recorded line.
    Action pageView(const std::string& pageName, std::optional<std::string> gaPageView, int stepNumber,
                    Payload payload) override;
    Action purchase(std::optional<::core::analytic::TransactionInfo> transaction,
                    std::optional<::core::analytic::ItemInfo> purchaseItem,
                    std::optional<::core::analytic::PriceInfo> priceInfo, std::optional<std::string> location,
                    Payload payload, GAEventPtr gaEvent) override;
    Action purchaseVirtual(std::optional<::core::analytic::TransactionInfo> transaction,
                           std::optional<::core::analytic::ItemInfo> purchaseItem,
                           std::optional<::core::analytic::ItemInfo> paymentItem, std::optional<std::string> location,
                           Payload payload, GAEventPtr gaEvent) override;
    Action adImpression(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                        Payload payload, GAEventPtr gaEvent) override;
    Action adClick(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                   Payload payload, GAEventPtr gaEvent) override;
    // Here the importance flag does reach the line, as a suffix when it is true.
    Action customEvent(const std::string& eventName, bool important, Payload payload, GAEventPtr gaEvent) override;
    Action inventoryUpdate(std::optional<::core::analytic::ItemInfo> item,
                           std::optional<::core::analytic::InventoryTransactionInfo> transaction, Payload payload,
                           GAEventPtr gaEvent) override;
    Action userGender(std::optional<::core::analytic::Gender> gender, Payload payload, GAEventPtr gaEvent) override;
    // An absent date is recorded as "none", which differs from a date of 0.
    Action userDateOfBirth(std::optional<int64_t> dateOfBirth, Payload payload, GAEventPtr gaEvent) override;
    Action userLocation(std::optional<std::string> location, Payload payload, GAEventPtr gaEvent) override;
    Action userLocationByGPS(double latitude, double longitude, double accuracy, Payload payload,
                             GAEventPtr gaEvent) override;
    Action ping(Payload payload, GAEventPtr gaEvent) override;
    Action error(const std::string& message, std::exception_ptr exception, Payload payload,
                 GAEventPtr gaEvent) override;
    Action awardEarned(const std::string& award, Payload payload, GAEventPtr gaEvent) override;
    Action activity() override;
    // The id is optional and shows in the line only when given; the value is always written.
    Action increaseCounter(const std::string& name, int value, std::optional<std::string> gamePlayId) override;

private:
    // Appends the line and returns a null Action for the reporting method to pass on.
    Action note(std::string call);

    // Oldest first, with repeated reports kept as separate entries. It grows until clearCalls.
    std::vector<std::string> _calls;
    // Goes from false to true at the first initialize and is not set back, so a fresh state needs
    // a new manager.
    bool _initialized = false;
};

}  // namespace support::app
