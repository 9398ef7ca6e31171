/*
 * Turns each analytics call into one line of text and keeps the lines in the order of the calls.
 * The reporting methods share one path: they build a string from the operation's name and some of
 * their arguments, then hand it to note, which appends it and gives back a null Action. Payloads
 * and analytics events are dropped throughout, so two reports that differ only in those give equal
 * lines. initialize stands apart, as it sets a flag and leaves the list alone.
 */
#include "support/app/RecordingAnalyticManager.h"

namespace support::app {

namespace {

// The cast cuts the fraction off toward zero and does not round, so 99.9 gives "99" and -0.5 gives
// "0". Expected lines must hold the cut number. The score has to fit in an int, as converting a
// double beyond that range is undefined.
std::string scoreText(double score)
{
    return std::to_string(int(score));
}

}  // namespace

// Both arguments are ignored and no line is added, so a test learns of this call from
// initialized() and not from calls().
void RecordingAnalyticManager::initialize(const ::core::analytic::TAInfo&, std::shared_ptr<::core::analytic::GAInfo>)
{
    _initialized = true;
}

RecordingAnalyticManager::Action RecordingAnalyticManager::sendGAEvent(GAEventPtr, bool)
{
    return note("sendGAEvent");
}

// The flag is left out of the line, unlike in customEvent, so an important page view looks the
// same as an ordinary one.
RecordingAnalyticManager::Action RecordingAnalyticManager::sendGAPageView(const std::string& pageName, bool)
{
    return note("sendGAPageView " + pageName);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::userIdentity(const std::string& identity,
                                                                        const std::string& identityProvider, Payload,
                                                                        GAEventPtr)
{
    return note("userIdentity " + identity + " " + identityProvider);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::beginSession(Payload, GAEventPtr)
{
    return note("beginSession");
}

RecordingAnalyticManager::Action RecordingAnalyticManager::endSession(Payload, GAEventPtr)
{
    return note("endSession");
}

// Both outcomes of isReplay get a word of their own, so the line has the same four parts either
// way: id "g1", level "easy" and a first play give "beginGamePlay g1 easy new". The two optional
// modes are not written.
RecordingAnalyticManager::Action
RecordingAnalyticManager::beginGamePlay(const std::string& gamePlayId, const std::string& level, bool isReplay,
                                        std::optional<std::string>, std::optional<std::string>, Payload, GAEventPtr)
{
    return note("beginGamePlay " + gamePlayId + " " + level + (isReplay ? " replay" : " new"));
}

RecordingAnalyticManager::Action RecordingAnalyticManager::pauseGamePlay(const std::string& gamePlayId,
                                                                         const std::string& level, double score,
                                                                         Payload, GAEventPtr)
{
    // The score goes through scoreText, so 120.75 for game "g1" on level "easy" ends up as
    // "pauseGamePlay g1 easy 120".
    return note("pauseGamePlay " + gamePlayId + " " + level + " " + scoreText(score));
}

RecordingAnalyticManager::Action
RecordingAnalyticManager::resumeGamePlay(const std::string& gamePlayId, const std::string& level,
                                         std::optional<std::string>, std::optional<std::string>, Payload, GAEventPtr)
{
    return note("resumeGamePlay " + gamePlayId + " " + level);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::endGamePlay(const std::string& gamePlayId,
                                                                       const std::string& level, double score,
                                                                       ::core::analytic::EndState endState, Payload,
                                                                       GAEventPtr)
{
    // The parts keep the order of the parameters, with the end state's text last; a test that
    // compares whole lines depends on that order and on the single spaces.
    return note("endGamePlay " + gamePlayId + " " + level + " " + scoreText(score) + " " +
                ::core::analytic::toString(endState));
}

// The step number is not written, so the same page reported at steps 1 and 2 leaves two equal
// lines.
RecordingAnalyticManager::Action RecordingAnalyticManager::pageView(const std::string& pageName,
                                                                    std::optional<std::string>, int, Payload)
{
    return note("pageView " + pageName);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::purchase(std::optional<::core::analytic::TransactionInfo>,
                                                                    std::optional<::core::analytic::ItemInfo>,
                                                                    std::optional<::core::analytic::PriceInfo>,
                                                                    std::optional<std::string>, Payload, GAEventPtr)
{
    return note("purchase");
}

RecordingAnalyticManager::Action RecordingAnalyticManager::purchaseVirtual(
    std::optional<::core::analytic::TransactionInfo>, std::optional<::core::analytic::ItemInfo>,
    std::optional<::core::analytic::ItemInfo>, std::optional<std::string>, Payload, GAEventPtr)
{
    return note("purchaseVirtual");
}

// The three texts are joined by spaces without quoting, so a value that holds a space cannot be
// told from two values by splitting the line.
RecordingAnalyticManager::Action RecordingAnalyticManager::adImpression(const std::string& adProvider,
                                                                        const std::string& adDimensions,
                                                                        const std::string& ad, Payload, GAEventPtr)
{
    return note("adImpression " + adProvider + " " + adDimensions + " " + ad);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::adClick(const std::string& adProvider,
                                                                   const std::string& adDimensions,
                                                                   const std::string& ad, Payload, GAEventPtr)
{
    return note("adClick " + adProvider + " " + adDimensions + " " + ad);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::customEvent(const std::string& eventName, bool important,
                                                                       Payload, GAEventPtr)
{
    // The suffix appears only for true: an event "hint" gives "customEvent hint important" or
    // plain "customEvent hint".
    return note("customEvent " + eventName + (important ? " important" : ""));
}

RecordingAnalyticManager::Action
RecordingAnalyticManager::inventoryUpdate(std::optional<::core::analytic::ItemInfo>,
                                          std::optional<::core::analytic::InventoryTransactionInfo>, Payload,
                                          GAEventPtr)
{
    return note("inventoryUpdate");
}

RecordingAnalyticManager::Action RecordingAnalyticManager::userGender(std::optional<::core::analytic::Gender> gender,
                                                                      Payload, GAEventPtr)
{
    // The optional is tested before it is read, and a missing gender becomes the word "none",
    // which keeps the line at two parts.
    return note("userGender " + (gender ? ::core::analytic::toString(*gender) : "none"));
}

RecordingAnalyticManager::Action RecordingAnalyticManager::userDateOfBirth(std::optional<int64_t> dateOfBirth, Payload,
                                                                           GAEventPtr)
{
    // The test is for presence, not for a non-zero number: a date of 0 gives "userDateOfBirth 0",
    // and only an empty optional gives "none".
    return note("userDateOfBirth " + (dateOfBirth ? std::to_string(*dateOfBirth) : "none"));
}

RecordingAnalyticManager::Action RecordingAnalyticManager::userLocation(std::optional<std::string> location, Payload,
                                                                        GAEventPtr)
{
    // An empty optional and the text "none" give the same line, while a present but empty text
    // leaves just the name and its trailing space.
    return note("userLocation " + location.value_or("none"));
}

RecordingAnalyticManager::Action RecordingAnalyticManager::userLocationByGPS(double latitude, double longitude,
                                                                             double accuracy, Payload, GAEventPtr)
{
    // std::to_string writes a double with six decimals, so a latitude of 1.5 appears as "1.500000"
    // and differences below that precision are lost.
    return note("userLocationByGPS " + std::to_string(latitude) + " " + std::to_string(longitude) + " " +
                std::to_string(accuracy));
}

RecordingAnalyticManager::Action RecordingAnalyticManager::ping(Payload, GAEventPtr)
{
    return note("ping");
}

// Only the message is kept. The exception pointer is neither rethrown nor inspected, so a null one
// makes no difference.
RecordingAnalyticManager::Action RecordingAnalyticManager::error(const std::string& message, std::exception_ptr,
                                                                 Payload, GAEventPtr)
{
    return note("error " + message);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::awardEarned(const std::string& award, Payload, GAEventPtr)
{
    return note("awardEarned " + award);
}

RecordingAnalyticManager::Action RecordingAnalyticManager::activity()
{
    return note("activity");
}

RecordingAnalyticManager::Action RecordingAnalyticManager::increaseCounter(const std::string& name, int value,
                                                                           std::optional<std::string> gamePlayId)
{
    // The game id is added only when present: counter "hints" raised by 2 gives "increaseCounter
    // hints 2", and with id "g1" it gives "increaseCounter hints 2 g1".
    return note("increaseCounter " + name + " " + std::to_string(value) + (gamePlayId ? " " + *gamePlayId : ""));
}

// The single place where the list grows. The string is taken by value and moved into the list, and
// the null result goes straight back to whoever reported, so callers must not count on an Action
// to follow up.
RecordingAnalyticManager::Action RecordingAnalyticManager::note(std::string call)
{
    _calls.push_back(std::move(call));
    return nullptr;
}

}  // namespace support::app
