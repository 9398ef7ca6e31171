/*
 * Declares the manager through which a game reports its sessions, game plays, purchases, ads, user
 * data and errors to the one analytics client of the process. AnalyticModule makes it, calls
 * initialize and publishes it only after that, so the game's reports come after the start. Each
 * report returns an Action. Most reports take an optional payload and an optional GA event, which
 * the private marked combines into the single payload type of the client. Tests replace
 * createFactory to change what the client is built from.
 */
#pragma once

#include "core/analytic/IAnalyticManager.h"
#include "trellan/analytics/sdk/api/ITrackingFactory.h"
#include "trellan/analytics/sdk/impl/model/Payload.h"

#include <filesystem>

namespace trellan::analytics::ga {
// The forward declaration is enough for the members below. A shared_ptr keeps the deleter it got
// when the tracker was made, so code that includes this header needs no definition of the tracker,
// which a unique_ptr could require.
class GAVelTracker;
}  // namespace trellan::analytics::ga

namespace trellan {

// The game's analytics: starts the client once and hands every report to it, marking events
// for the web-analytics tracker when one was configured.
class AnalyticManager : public core::analytic::IAnalyticManager {
public:
    // These constants are static inline, so the header can define them without a source file, and
    // every file that includes it shares one object of each. They are built at program start, so
    // the static initialisers of other files must not count on them being ready.
    static inline const std::string GOOGLE_EVENT = "GAEvent";
    static inline const std::string GOOGLE_PAGE_VIEW = "GAPageView";
    static inline const std::string GA_EVENT_KEY = "gaEvent";
    static inline const std::string GA_PAGE_URL_KEY = "gaPageURL";
    static inline const std::string ONLY_GA_KEY = "onlyGA";
    // Ends with a full stop, and USE_GA_CALLS starts with a space, so the two can be joined into
    // one message with no separator added.
    static inline const std::string NO_IDS =
        "You cannot use internal analytic, because you didn't determine appId and hostId.";
    static inline const std::string USE_GA_CALLS =
        " Please use 'sendGAEvent' and 'sendGAPageView' for google analytic.";

    // storageFolder: where the client keeps its identity files; empty means the app's storage.
    explicit AnalyticManager(std::filesystem::path storageFolder = {});
    ~AnalyticManager() override;

    // The client must be assembled when this returns. AnalyticModule then reads
    // Events::environment() at once, and that throws AnalyticsException while no client is
    // assembled. A null gaInfo, the default, means that no web-analytics record was given.
    void initialize(const core::analytic::TAInfo& taInfo,
                    std::shared_ptr<core::analytic::GAInfo> gaInfo = nullptr) override;

    // Default arguments of a virtual method come from the static type of the caller. The values
    // written here apply to calls through AnalyticManager, while calls through IAnalyticManager
    // use the interface's own, so a default changed here must be changed there too.
    Action sendGAEvent(GAEventPtr gaEvent, bool important = true) override;
    Action sendGAPageView(const std::string& pageName, bool important = true) override;
    Action userIdentity(const std::string& identity, const std::string& identityProvider,
                        Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    Action beginSession(Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    Action endSession(Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    // isReplay has no default and stands where resumeGamePlay takes gameMode. A string literal
    // converts to bool, so beginGamePlay(id, level, "arcade") compiles with isReplay true and
    // gameMode empty.
    Action beginGamePlay(const std::string& gamePlayId, const std::string& level, bool isReplay,
                         std::optional<std::string> gameMode = std::nullopt,
                         std::optional<std::string> gameSubMode = std::nullopt, Payload payload = std::nullopt,
                         GAEventPtr gaEvent = nullptr) override;
    Action pauseGamePlay(const std::string& gamePlayId, const std::string& level, double score,
                         Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    Action resumeGamePlay(const std::string& gamePlayId, const std::string& level,
                          std::optional<std::string> gameMode = std::nullopt,
                          std::optional<std::string> gameSubMode = std::nullopt, Payload payload = std::nullopt,
                          GAEventPtr gaEvent = nullptr) override;
    Action endGamePlay(const std::string& gamePlayId, const std::string& level, double score,
                       core::analytic::EndState endState, Payload payload = std::nullopt,
                       GAEventPtr gaEvent = nullptr) override;
    // Differs from its neighbours: the web-analytics part is an optional page string, not a GA
    // event, and it comes before the payload.
    Action pageView(const std::string& pageName, std::optional<std::string> gaPageView = std::nullopt,
                    int stepNumber = -1, Payload payload = std::nullopt) override;
    // The first three arguments are optional values without defaults, so a caller must write
    // std::nullopt for a part it doesn't have. They can't be left out by accident.
    Action purchase(std::optional<core::analytic::TransactionInfo> transaction,
                    std::optional<core::analytic::ItemInfo> purchaseItem,
                    std::optional<core::analytic::PriceInfo> priceInfo,
                    std::optional<std::string> location = std::nullopt, Payload payload = std::nullopt,
                    GAEventPtr gaEvent = nullptr) override;
    // The payment is an ItemInfo here where purchase takes a PriceInfo, so the price is paid with
    // another item and not with a money amount.
    Action purchaseVirtual(std::optional<core::analytic::TransactionInfo> transaction,
                           std::optional<core::analytic::ItemInfo> purchaseItem,
                           std::optional<core::analytic::ItemInfo> paymentItem,
                           std::optional<std::string> location = std::nullopt, Payload payload = std::nullopt,
                           GAEventPtr gaEvent = nullptr) override;
    Action adImpression(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                        Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    Action adClick(const std::string& adProvider, const std::string& adDimensions, const std::string& ad,
                   Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    // important stands before the payload, so a caller that passes a payload has to state the
    // importance as well.
    Action customEvent(const std::string& eventName, bool important = true, Payload payload = std::nullopt,
                       GAEventPtr gaEvent = nullptr) override;
    Action inventoryUpdate(std::optional<core::analytic::ItemInfo> item,
                           std::optional<core::analytic::InventoryTransactionInfo> transaction = std::nullopt,
                           Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    Action userGender(std::optional<core::analytic::Gender> gender, Payload payload = std::nullopt,
                      GAEventPtr gaEvent = nullptr) override;
    Action userDateOfBirth(std::optional<int64_t> dateOfBirth, Payload payload = std::nullopt,
                           GAEventPtr gaEvent = nullptr) override;
    Action userLocation(std::optional<std::string> location, Payload payload = std::nullopt,
                        GAEventPtr gaEvent = nullptr) override;
    Action userLocationByGPS(double latitude, double longitude, double accuracy, Payload payload = std::nullopt,
                             GAEventPtr gaEvent = nullptr) override;
    Action ping(Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    Action error(const std::string& message, std::exception_ptr exception, Payload payload = std::nullopt,
                 GAEventPtr gaEvent = nullptr) override;
    Action awardEarned(const std::string& award, Payload payload = std::nullopt, GAEventPtr gaEvent = nullptr) override;
    Action activity() override;
    // Takes neither a payload nor a GA event, so there is nothing for marked to combine here.
    // Without a value the counter goes up by 1.
    Action increaseCounter(const std::string& name, int value = 1,
                           std::optional<std::string> gamePlayId = std::nullopt) override;

    // This flag and the next start false and have no public setter, so code outside can read the
    // mode but not change it.
    bool onlyInternalAnalytic() const { return _onlyInternalAnalytic; }
    bool onlyGoogleAnalytic() const { return _onlyGoogleAnalytic; }

protected:
    // The client's factory; tests give one with their own sender.
    virtual std::shared_ptr<analytics::sdk::api::ITrackingFactory>
    createFactory(const core::analytic::TAInfo& taInfo, const core::analytic::SessionInfo& sessionInfo, bool isDebug);

    // Returns a reference to the member, valid only as long as the manager lives. An empty path is
    // a legal value and stands for the app's storage.
    const std::filesystem::path& storageFolder() const { return _storageFolder; }
    // The pointer is null until a tracker is stored, so a subclass must test it before use.
    const std::shared_ptr<analytics::ga::GAVelTracker>& gaTracker() const { return _gaTracker; }

private:
    using ClientPayload = analytics::sdk::impl::model::Payload;

    // Static, so it can work only from the record it is given and not from ids or flags already
    // stored in the manager. An empty result is possible and has to be handled by the caller.
    static std::optional<std::string> serverOf(const core::analytic::TAInfo& taInfo);
    // Const and without a result: it can't change the mode flags, and its caller has no value to
    // test. The event may be null.
    void check(const GAEventPtr& gaEvent = nullptr) const;
    // Takes both arguments as const and returns a new value, so the caller's payload stays
    // unmarked. ClientPayload is the client's own model class, a different type from the optional
    // Payload of the public methods.
    ClientPayload marked(const Payload& payload, const GAEventPtr& gaEvent) const;

    std::filesystem::path _storageFolder;
    std::string _trellanServerUrl;
    std::shared_ptr<analytics::ga::GAVelTracker> _gaTracker;
    std::string _appId;
    std::string _hostId;
    bool _onlyInternalAnalytic = false;
    bool _onlyGoogleAnalytic = false;
};

}  // namespace trellan
