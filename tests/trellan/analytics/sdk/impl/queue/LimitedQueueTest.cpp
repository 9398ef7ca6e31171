/*
 * Checks a size limit that refuses a new message when the device is offline and the queue behind
 * it already holds 100. Each test fills a plain in-memory queue, wraps it in the limiting queue,
 * switches the shared environment's offline flag and reads the count afterwards. The second test
 * puts a validating queue between the two, which shows that the limit acts before validation does.
 */
#include "trellan/analytics/sdk/impl/queue/LimitedQueue.h"

#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"
#include "support/trellan/TestMessages.h"
#include "trellan/analytics/sdk/impl/environment/DeviceEnvironment.h"
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"
#include "trellan/analytics/sdk/impl/validation/SilentValidationQueue.h"

#include <gtest/gtest.h>

namespace {

using core::analytic::Settings;
using trellan::analytics::sdk::impl::environment::DeviceEnvironment;
using trellan::analytics::sdk::impl::queue::LimitedQueue;
using trellan::analytics::sdk::impl::queue::MemoryQueue;
using trellan::analytics::sdk::impl::validation::SilentValidationQueue;

TEST(LimitedQueueTest, OfflineCapOfAHundredApplysOnArrivalOnly)
{
    support::storage::TempFolder storage;
    support::base::TraceLines traces;  // the identity files' first-run lines
    auto environment = std::make_shared<DeviceEnvironment>(core::analytic::SessionInfo("v", "a", "h"), nullptr,
                                                           std::nullopt, storage.path());
    struct Case {
        bool offline;
        int queued;
        int after;
    };
    // With 99 queued the arrival fits and makes 100. With 100 or 101 it is refused while offline,
    // and nothing already stored is trimmed. Online the same fillings grow to 101 and 102.
    for (const Case c : {Case{true, 99, 100}, Case{true, 100, 100}, Case{true, 101, 101}, Case{false, 99, 100},
                         Case{false, 100, 101}, Case{false, 101, 102}}) {
        auto memory = std::make_shared<MemoryQueue>();
        // Filling the inner queue directly bypasses the limit, which is how the cases can begin at
        // 100 and 101.
        for (int i = 0; i < c.queued; ++i) memory->enqueue(support::trellan::message("Queued"));
        LimitedQueue limited(memory, environment, Settings::Default());
        environment->setIsOffline(c.offline);
        limited.enqueue(support::trellan::message("Arriving"));
        EXPECT_EQ(limited.count(), c.after) << c.offline << " " << c.queued;
    }
}

TEST(LimitedQueueTest, TheCapComesBeforeValidationAndLiftsOnceOnline)
{
    support::storage::TempFolder storage;
    auto environment = std::make_shared<DeviceEnvironment>(core::analytic::SessionInfo("v", "a", "h"), nullptr,
                                                           std::nullopt, storage.path());
    auto memory = std::make_shared<MemoryQueue>();
    LimitedQueue limited(std::make_shared<SilentValidationQueue>(memory, Settings::Default()), environment,
                         Settings::Default());
    environment->setIsOffline(true);
    for (int i = 0; i < 100; ++i) limited.enqueue(support::trellan::message("Queued"));

    // Capturing starts only after the environment and the first 100 messages exist, so a line seen
    // here could only come from the invalid message.
    support::base::TraceLines traces;
    auto invalid = support::trellan::message("");
    limited.enqueue(invalid);
    EXPECT_TRUE(traces.lines.empty());  // dropped by the cap, never validated
    EXPECT_EQ(memory->count(), 100);

    environment->setIsOffline(false);
    limited.enqueue(support::trellan::message("Online"));
    EXPECT_EQ(memory->count(), 101);
    // Positions count from zero, so 100 is the 101st message.
    EXPECT_EQ(memory->take(100)->eventName, "Online");
}

}  // namespace
