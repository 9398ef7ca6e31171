/*
 * Fixes the JSON form of event messages: the exact text of a single message and of a batch, the
 * treatment of missing and odd values, and the way back from JSON to a message. Helpers build
 * messages from constant ids and creation times, so the expected texts can be written out in full.
 * The order of the payload is the order in which its keys were set, which makes the sequence of
 * the set() calls part of what is tested. A fixed time zone keeps the formatted times the same on
 * every machine.
 */
#include "trellan/analytics/sdk/impl/model/EventMessageJson.h"

#include "support/trellan/ScopedTimeZone.h"
#include "trellan/analytics/sdk/utils/DateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using trellan::analytics::sdk::impl::model::EventMessage;
using trellan::analytics::sdk::impl::model::EventMessageBatch;
using trellan::analytics::sdk::impl::model::EventMessageJson;
using trellan::analytics::sdk::impl::model::Payload;
using trellan::analytics::sdk::utils::DateUtils;

constexpr const char* APP_ID = "11111111-2222-4333-8444-555555555555";
constexpr const char* HOST_ID = "66666666-7777-4888-9999-aaaaaaaaaaaa";
constexpr const char* SDK = "Device.Analytics.SDK v.1.4.14.0";

// Adds the keys shared by all messages, always in this order. Whether a test calls it before or
// after setting the event's own keys decides where those appear in the written text.
void setCommonKeys(Payload& payload, int64_t eventNumber)
{
    payload.set("UserId", "0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b");
    payload.set("DeviceId", "c4d5e6f7-0819-4a2b-8c3d-4e5f60718293");
    payload.set("AppVersion", "v 0.1.2.0");
    payload.set("AppInstanceId", "9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d");
    payload.set("SessionId", "e1d2c3b4-a596-4878-9a6b-5c4d3e2f1a0b");
    payload.set("IsOffline", false);
    payload.set("EventNumber", eventNumber);
    payload.set("GamePlayId", "");
}

// Derives the readable event time and createTimeNumber from the same millisecond value. The sent
// time stays unset until a test assigns it.
EventMessage message(const char* name, const char* id, int64_t created)
{
    EventMessage message;
    message.eventName = name;
    message.eventId = id;
    message.appId = APP_ID;
    message.hostId = HOST_ID;
    message.SDK = SDK;
    message.eventTime = DateUtils::getTimeUtc(created);
    message.createTimeNumber = created;
    return message;
}

// A device at UTC+02:00 on 5 March 2024.
class EventMessageJsonTest : public ::testing::Test {
protected:
    // Must be in force before a test formats its first time, which holds because fixture members
    // are built before the test body runs. Early March is still winter time there, hence the
    // +02:00 in the expected texts.
    support::trellan::ScopedTimeZone zone{"Europe/Helsinki"};
};

TEST_F(EventMessageJsonTest, SingleMessageIsWrittenByteForByte)
{
    // The 900 ms are cut off, not rounded: eventTime reads 14:07:09, while createTimeNumber keeps
    // the full value.
    EventMessage single = message("EnvironmentChanged", "5d2e8f10-4a6b-4c3d-9e7f-80a1b2c3d4e5", 1709640429900);
    single.payload.set("WindowState", "Window");
    single.payload.set("InputState", "Touch");
    single.payload.set("ScreenResolution", "1920x1080");
    single.payload.set("ScreenOrientation", "Portrait");
    single.payload.set("Locale", "");
    // Set after the event's own keys, so the common ones follow Locale in the payload.
    setCommonKeys(single.payload, 0);
    single.sentTime = DateUtils::getTimeUtc(1709640430000);

    const std::string text = EventMessageJson::write(single);
    EXPECT_EQ(text, R"({"eventName":"EnvironmentChanged","eventId":"5d2e8f10-4a6b-4c3d-9e7f-80a1b2c3d4e5",)"
                    R"("sentTime":"2024-03-05T14:07:10+02:00","appId":"11111111-2222-4333-8444-555555555555",)"
                    R"("hostId":"66666666-7777-4888-9999-aaaaaaaaaaaa","SDK":"Device.Analytics.SDK v.1.4.14.0",)"
                    R"("payload":{"WindowState":"Window","InputState":"Touch","ScreenResolution":"1920x1080",)"
                    R"("ScreenOrientation":"Portrait","Locale":"","UserId":"0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b",)"
                    R"("DeviceId":"c4d5e6f7-0819-4a2b-8c3d-4e5f60718293","AppVersion":"v 0.1.2.0",)"
                    R"("AppInstanceId":"9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d",)"
                    R"("SessionId":"e1d2c3b4-a596-4878-9a6b-5c4d3e2f1a0b","IsOffline":false,"EventNumber":0,)"
                    R"("GamePlayId":""},"eventTime":"2024-03-05T14:07:09+02:00","createTimeNumber":1709640429900})");
    EXPECT_EQ(text.size(), 739u);
}

TEST_F(EventMessageJsonTest, BatchCarriesItsSentTimeAndTheMessagesInOrder)
{
    EventMessageBatch batch;
    batch.sentTime = DateUtils::getTimeUtc(1709640434900);
    batch.eventMessages.push_back(message("BeginSession", "a0b1c2d3-e4f5-4617-8293-a4b5c6d7e8f9", 1709640432300));
    setCommonKeys(batch.eventMessages.back().payload, 1);
    batch.eventMessages.push_back(message("PageView", "f9e8d7c6-b5a4-4392-8170-6f5e4d3c2b1a", 1709640434050));
    setCommonKeys(batch.eventMessages.back().payload, 2);
    // Set after the common keys, so in this message PageName and Step stand at the end of the
    // payload.
    batch.eventMessages.back().payload.set("PageName", "IntroSelectDifficultyPage");
    batch.eventMessages.back().payload.set("Step", int64_t{0});
    // The batch's sent time is repeated in each message, so it appears three times in the text:
    // once in either message and once after the array.
    for (auto& sent : batch.eventMessages) sent.sentTime = batch.sentTime;

    // The part that both messages share. It stops before EventNumber, the first key whose value
    // differs between them.
    const std::string common =
        R"("appId":"11111111-2222-4333-8444-555555555555","hostId":"66666666-7777-4888-9999-aaaaaaaaaaaa",)"
        R"("SDK":"Device.Analytics.SDK v.1.4.14.0","payload":{"UserId":"0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b",)"
        R"("DeviceId":"c4d5e6f7-0819-4a2b-8c3d-4e5f60718293","AppVersion":"v 0.1.2.0",)"
        R"("AppInstanceId":"9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d",)"
        R"("SessionId":"e1d2c3b4-a596-4878-9a6b-5c4d3e2f1a0b","IsOffline":false,)";
    // The second message was created at 434050 and the batch sent at 434900; both fall into second
    // 14, so its eventTime and sentTime read the same.
    EXPECT_EQ(EventMessageJson::write(batch),
              R"({"eventMessages":[{"eventName":"BeginSession","eventId":"a0b1c2d3-e4f5-4617-8293-a4b5c6d7e8f9",)"
              R"("sentTime":"2024-03-05T14:07:14+02:00",)" +
                  common +
                  R"("EventNumber":1,"GamePlayId":""},"eventTime":"2024-03-05T14:07:12+02:00",)"
                  R"("createTimeNumber":1709640432300},)"
                  R"({"eventName":"PageView","eventId":"f9e8d7c6-b5a4-4392-8170-6f5e4d3c2b1a",)"
                  R"("sentTime":"2024-03-05T14:07:14+02:00",)" +
                  common +
                  R"("EventNumber":2,"GamePlayId":"","PageName":"IntroSelectDifficultyPage","Step":0},)"
                  R"("eventTime":"2024-03-05T14:07:14+02:00","createTimeNumber":1709640434050}],)"
                  R"("sentTime":"2024-03-05T14:07:14+02:00"})");
}

TEST_F(EventMessageJsonTest, NoneIsNullAndWritingNeverThrows)
{
    EventMessage odd = message("Odd", "5d2e8f10-4a6b-4c3d-9e7f-80a1b2c3d4e5", 4102444799000);
    odd.eventName.reset();
    odd.payload.set("GamePlayId", nullptr);
    // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
    // b is one. The lone byte FF is not valid UTF-8.
    odd.payload.set("Bad", std::string("a\xff") + "b");
    odd.payload.set("Score", 57.0);
    odd.payload.set("Half", 1.5);
    odd.payload.set("NaN", std::nan(""));
    odd.payload.set("Inf", -std::numeric_limits<double>::infinity());
    // A whole number too, but far beyond the range of a 64-bit integer, so it cannot be written by
    // way of one as 57.0 could.
    odd.payload.set("Huge", 1e300);

    const auto json = EventMessageJson::Json::parse(EventMessageJson::write(odd));
    EXPECT_TRUE(json["eventName"].is_null());
    // Never assigned, so it is written as null just like the name that was reset.
    EXPECT_TRUE(json["sentTime"].is_null());
    const auto& payload = json["payload"];
    EXPECT_TRUE(payload["GamePlayId"].is_null());
    // The invalid byte is replaced by the three bytes of U+FFFD and the text around it is kept.
    EXPECT_EQ(payload["Bad"], "a\xEF\xBF\xBD"
                              "b");
    // A whole double is written without a fraction. NaN and infinity have no form in JSON and
    // become null.
    EXPECT_EQ(payload["Score"].dump(), "57");
    EXPECT_EQ(payload["Half"].dump(), "1.5");
    EXPECT_TRUE(payload["NaN"].is_null());
    EXPECT_TRUE(payload["Inf"].is_null());
    EXPECT_DOUBLE_EQ(payload["Huge"].get<double>(), 1e300);
    // Needs more than 32 bits and has to come out digit for digit, without an exponent.
    EXPECT_EQ(json["createTimeNumber"].dump(), "4102444799000");
    EXPECT_EQ(Payload::textOf(true), "true");
    EXPECT_EQ(Payload::textOf(57.0), "57");
}

TEST_F(EventMessageJsonTest, ReadsBackWhatItWroteAndRefusesOtherShapes)
{
    EventMessage stored = message("PageView", "f9e8d7c6-b5a4-4392-8170-6f5e4d3c2b1a", 1709640434050);
    setCommonKeys(stored.payload, 2);
    stored.payload.set("Step", int64_t{3});
    // The fraction marks it as a double in JSON. A whole one such as 57.0 is written as 57, which
    // no longer tells it from an integer.
    stored.payload.set("Score", 12.25);
    stored.payload.set("Nothing", nullptr);
    const auto readBack = EventMessageJson::fromJson(EventMessageJson::toJson(stored));
    ASSERT_TRUE(readBack);
    EXPECT_EQ(*readBack, stored);

    // A form known to be readable, from which the refused ones are derived by a single change
    // each. A refusal can then be put down to that change alone.
    const auto good = EventMessageJson::toJson(stored);
    auto changed = [&](const char* member, EventMessageJson::Json value) {
        auto copy = good;
        // Works on a copy, so good stays intact for the next row. The name has to be an existing
        // member, since an unknown one would be added instead of replaced.
        copy[member] = std::move(value);
        return copy;
    };
    auto without = [&](const char* member) {
        auto copy = good;
        copy.erase(member);
        return copy;
    };
    // Besides values that are no object at all, the rows cover missing members, wrong types, a
    // fractional creation time and one too large for a signed 64-bit integer. The last row shows
    // that payload values must be flat: an object inside the payload is refused.
    const EventMessageJson::Json refused[] = {
        EventMessageJson::Json::array(),
        "text",
        without("createTimeNumber"),
        without("payload"),
        changed("eventId", 7),
        changed("appId", nullptr),
        changed("createTimeNumber", 1.5),
        changed("createTimeNumber", std::numeric_limits<uint64_t>::max()),
        changed("payload", EventMessageJson::Json::array()),
        changed("payload", {{"Nested", {{"a", 1}}}}),
    };
    for (const auto& json : refused) EXPECT_FALSE(EventMessageJson::fromJson(json)) << json.dump();
}

}  // namespace
