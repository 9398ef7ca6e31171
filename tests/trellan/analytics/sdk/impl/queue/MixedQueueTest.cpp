/*
 * Checks a queue that presents two queues as one, with the important messages in front. The
 * fixture puts two messages straight into the important queue and sends two through the combined
 * one, which must pass them to the other. Reads, dequeues and removals by position are then
 * compared with the joined order I1, I2, N1, N2.
 */
#include "trellan/analytics/sdk/impl/queue/MixedQueue.h"

#include "support/trellan/TestMessages.h"
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"

#include <gtest/gtest.h>

namespace {

using support::trellan::names;
using trellan::analytics::sdk::impl::queue::MemoryQueue;
using trellan::analytics::sdk::impl::queue::MixedQueue;

class MixedQueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"I1", "I2"}) important->enqueue(support::trellan::message(name));
        for (const char* name : {"N1", "N2"}) mixed.enqueue(support::trellan::message(name));
    }

    // Both queues are declared before the combined one because members are initialised in this
    // order and it takes them in its initialiser.
    std::shared_ptr<MemoryQueue> important = std::make_shared<MemoryQueue>();
    std::shared_ptr<MemoryQueue> notImportant = std::make_shared<MemoryQueue>();
    MixedQueue mixed{important, notImportant};
};

TEST_F(MixedQueueTest, ImportantMessagesComeFirst)
{
    EXPECT_EQ(notImportant->count(), 2);
    EXPECT_EQ(mixed.count(), 4);
    EXPECT_EQ(names(mixed), (std::vector<std::string>{"I1", "I2", "N1", "N2"}));
    EXPECT_EQ(mixed.take(2)->eventName, "N1");  // at the important count: the other queue's head

    EXPECT_EQ(mixed.dequeue()->eventName, "I1");
    EXPECT_EQ(mixed.dequeue()->eventName, "I2");
    EXPECT_EQ(notImportant->count(), 2);
    EXPECT_EQ(mixed.dequeue()->eventName, "N1");
    EXPECT_EQ(mixed.dequeue()->eventName, "N2");
    EXPECT_EQ(mixed.dequeue(), nullptr);
}

TEST_F(MixedQueueTest, RemoveAtSplitsThePositionAndRefusesOutsideIt)
{
    // The higher position goes first so that the second number keeps its meaning: 2 - 2 important
    // = 0 removes N1, then 1 removes I2.
    mixed.removeAt(2);
    mixed.removeAt(1);
    EXPECT_EQ(names(mixed), (std::vector<std::string>{"I1", "N2"}));

    // Two messages remain, so 2 is the first position past the end.
    for (int outside : {2, 5, -1}) {
        try {
            mixed.take(outside);
            ADD_FAILURE() << "take " << outside;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Index out of the range of queue");
        }
        EXPECT_THROW(mixed.removeAt(outside), std::out_of_range) << outside;
    }
    EXPECT_EQ(mixed.count(), 2);
}

}  // namespace
