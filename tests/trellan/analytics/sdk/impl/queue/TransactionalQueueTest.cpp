/*
 * Checks a wrapper that hands out messages from a queue without removing them until commit, so
 * that a failed send can be rolled back without loss. Messages added through the wrapper also wait
 * for the commit. The tests compare the underlying queue before and after each ending, the last
 * time with a message arriving in between.
 */
#include "trellan/analytics/sdk/impl/queue/TransactionalQueue.h"

#include "support/trellan/TestMessages.h"
#include "trellan/analytics/sdk/impl/queue/MemoryQueue.h"
#include "trellan/analytics/sdk/impl/queue/MixedQueue.h"

#include <gtest/gtest.h>

namespace {

using support::trellan::message;
using support::trellan::names;
using trellan::analytics::sdk::impl::queue::MemoryQueue;
using trellan::analytics::sdk::impl::queue::MixedQueue;
using trellan::analytics::sdk::impl::queue::TransactionalQueue;

using Names = std::vector<std::string>;

TEST(TransactionalQueueTest, RollbackKeepsEverythingAndCommitRemovesWhatWasHandedOut)
{
    auto queue = std::make_shared<MemoryQueue>();
    for (const char* name : {"A", "B", "C"}) queue->enqueue(message(name));

    TransactionalQueue first(queue);
    EXPECT_EQ(first.dequeue()->eventName, "A");
    EXPECT_EQ(first.dequeue()->eventName, "B");
    // The wrapper counts what it has not handed out yet, 3 - 2 = 1, while the underlying queue
    // still holds all three.
    EXPECT_EQ(first.count(), 1);
    first.rollback();
    EXPECT_EQ(names(*queue), (Names{"A", "B", "C"}));

    TransactionalQueue second(queue);
    EXPECT_EQ(second.dequeue()->eventName, "A");
    EXPECT_EQ(second.dequeue()->eventName, "B");
    second.enqueue(message("Held"));
    EXPECT_EQ(queue->count(), 3);  // held until the commit
    second.commit();
    EXPECT_EQ(names(*queue), (Names{"C", "Held"}));

    TransactionalQueue third(queue);
    third.dequeue();
    third.dequeue();
    // Only C and Held were there. Further calls return null and must not add to what the commit
    // removes.
    EXPECT_EQ(third.dequeue(), nullptr);
    EXPECT_EQ(third.dequeue(), nullptr);
    EXPECT_EQ(third.count(), 0);
    third.commit();
    EXPECT_EQ(queue->count(), 0);
}

TEST(TransactionalQueueTest, AnImportantMessageArrivingInFlightIsNotCommittedAway)
{
    auto important = std::make_shared<MemoryQueue>();
    auto notImportant = std::make_shared<MemoryQueue>();
    auto mixed = std::make_shared<MixedQueue>(important, notImportant);
    mixed->enqueue(message("N1"));
    mixed->enqueue(message("N2"));

    TransactionalQueue transaction(mixed);
    auto sentFirst = transaction.dequeue();
    auto sentSecond = transaction.dequeue();
    EXPECT_EQ(sentFirst->eventName, "N1");
    EXPECT_EQ(sentSecond->eventName, "N2");

    // I1 now stands in front of N1 and N2. Removing the first two positions would delete I1 and
    // N1, so the commit has to remove the very messages it handed out.
    important->enqueue(message("I1"));  // while the request is in flight
    transaction.commit();
    EXPECT_EQ(names(*mixed), (Names{"I1"}));
}

}  // namespace
