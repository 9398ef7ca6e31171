/*
 * Runs one table of valid and invalid messages through two validating queues that apply the same
 * checks but refuse differently. One throws the error text, the other drops the message and writes
 * the text as a trace line. Each case starts from a valid message, changes it, and then looks at
 * whether it reached the memory queue behind the validator.
 */
#include "trellan/analytics/sdk/impl/validation/BreakingValidationQueue.h"
#include "trellan/analytics/sdk/impl/validation/SilentValidationQueue.h"

#include "support/base/TraceLines.h"
#include "support/trellan/TestMessages.h"
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using core::analytic::Settings;
using trellan::analytics::sdk::impl::model::EventMessage;
using trellan::analytics::sdk::impl::queue::MemoryQueue;
using trellan::analytics::sdk::impl::validation::BreakingValidationQueue;
using trellan::analytics::sdk::impl::validation::SilentValidationQueue;

// Repeats a whole text, which the string constructor with a count cannot do, as it takes a single
// char. Zero times gives an empty string.
std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

struct ValidationCase {
    const char* what;
    // Changes a fresh valid message in place, so that apart from the last case a single property
    // is responsible for the result.
    std::function<void(EventMessage&)> change;
    // Must not be null, since both tests read its first character to tell the two outcomes apart.
    const char* error;  // empty: the message is queued
};

// The cases sit on both sides of each limit: names and keys pass at 50 and fail at 51, values pass
// at 255 and fail at 256. Length is counted in UTF-16 units, not bytes, so 50 two-byte letters
// take 100 bytes and still pass, while 128 characters of two units each make 256 and fail. Blank
// names and keys count as missing, but a null value is accepted.
const ValidationCase CASES[] = {
    {"name of 50", [](EventMessage& m) { m.eventName = std::string(50, 'n'); }, ""},
    {"name of 51", [](EventMessage& m) { m.eventName = std::string(51, 'n'); },
     "Event names must be less than 50 characters."},
    {"name of 50 two-byte letters", [](EventMessage& m) { m.eventName = repeat("\xC3\xBC", 50); }, ""},
    {"blank name", [](EventMessage& m) { m.eventName = "   "; }, "EventName must not be null."},
    {"no name", [](EventMessage& m) { m.eventName.reset(); }, "EventName must not be null."},
    {"appId of 256", [](EventMessage& m) { m.appId = std::string(256, 'a'); },
     "Value for AppId must be less than 255 characters."},
    {"hostId of 256", [](EventMessage& m) { m.hostId = std::string(256, 'h'); },
     "Value for HostId must be less than 255 characters."},
    {"SDK of 256", [](EventMessage& m) { m.SDK = std::string(256, 's'); },
     "Value for SDK must be less than 255 characters."},
    {"value of 255", [](EventMessage& m) { m.payload.set("Text", std::string(255, 'v')); }, ""},
    {"value of 256", [](EventMessage& m) { m.payload.set("Text", std::string(256, 'v')); },
     "Value for Text must be less than 255 characters."},
    // 127 characters outside the BMP are 254 UTF-16 units; one more letter makes 255.
    {"value of 255 UTF-16 units", [](EventMessage& m) { m.payload.set("Text", repeat("\xF0\x9F\x98\x80", 127) + "x"); },
     ""},
    {"value of 256 UTF-16 units", [](EventMessage& m) { m.payload.set("Text", repeat("\xF0\x9F\x98\x80", 128)); },
     "Value for Text must be less than 255 characters."},
    {"value of 255 two-byte letters", [](EventMessage& m) { m.payload.set("Text", repeat("\xC3\xA9", 255)); }, ""},
    {"null value", [](EventMessage& m) { m.payload.set("GamePlayId", nullptr); }, ""},
    {"true", [](EventMessage& m) { m.payload.set("IsOffline", true); }, ""},
    {"key of 50", [](EventMessage& m) { m.payload.set(std::string(50, 'k'), int64_t{1}); }, ""},
    {"key of 51", [](EventMessage& m) { m.payload.set(std::string(51, 'k'), int64_t{1}); },
     "Key must be less than 50 characters."},
    {"empty key", [](EventMessage& m) { m.payload.set("", int64_t{1}); }, "Key must not be null."},
    {"blank key", [](EventMessage& m) { m.payload.set(" \t", int64_t{1}); }, "Key must not be null."},
    {"first failure wins",
     [](EventMessage& m) {
         // Both the name and a key are broken, so the expected text shows that the name is checked
         // before the payload.
         m.eventName = "";
         m.payload.set("", int64_t{1});
     },
     "EventName must not be null."},
};

TEST(ValidatorBaseTest, BreakingRefusesWithTheFirstFailedCheck)
{
    for (const auto& c : CASES) {
        // A new queue for each case keeps the expected count at exactly 0 or 1.
        auto queue = std::make_shared<MemoryQueue>();
        BreakingValidationQueue breaking(queue, Settings::Default());
        auto message = support::trellan::message("Event");
        c.change(*message);
        if (*c.error == '\0') {
            EXPECT_NO_THROW(breaking.enqueue(message)) << c.what;
            EXPECT_EQ(queue->count(), 1) << c.what;
            continue;
        }
        // A plain try block is used because the text of the exception matters as well as its type.
        // Reaching the line after the call means that nothing was thrown.
        try {
            breaking.enqueue(message);
            ADD_FAILURE() << c.what << ": queued";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error) << c.what;
        }
        // A refused message must not have been passed on before the exception left.
        EXPECT_EQ(queue->count(), 0) << c.what;
    }
}

TEST(ValidatorBaseTest, SilentDropsWithATraceLine)
{
    for (const auto& c : CASES) {
        auto queue = std::make_shared<MemoryQueue>();
        SilentValidationQueue silent(queue, Settings::Default());
        auto message = support::trellan::message("Event");
        c.change(*message);
        // Capturing begins right before the call and ends with the case, so the lines belong to
        // this one message.
        support::base::TraceLines traces;
        silent.enqueue(message);
        if (*c.error == '\0') {
            EXPECT_EQ(queue->count(), 1) << c.what;
            EXPECT_TRUE(traces.lines.empty()) << c.what;
        } else {
            EXPECT_EQ(queue->count(), 0) << c.what;
            // Comparing the whole list also proves that a refused message leaves a single line,
            // even when more than one check would fail.
            EXPECT_EQ(traces.lines,
                      std::vector<std::string>{std::string("SilentValidationQueue => enqueue :: ") + c.error})
                << c.what;
        }
    }
}

}  // namespace
