/*
 * Checks that a flush worker leaves a queued message alone until a full period has passed since
 * initialize(), and then starts to send it.
 */
#include "trellan/analytics/sdk/impl/components/EventsFlushWorker.h"

#include "support/trellan/ComponentRig.h"

#include <gtest/gtest.h>

namespace {

using trellan::analytics::sdk::impl::components::EventsFlushWorker;

TEST(EventsFlushWorkerTest, TheFirstFlushComesOnePeriodAfterTheStart)
{
    support::trellan::ComponentRig rig;
    EventsFlushWorker worker(core::analytic::Settings::Default());
    worker.initialize(rig.manager);
    rig.manager->customEvent("Queued");

    // At 999 the period is one short and nothing is being sent; the next run completes 1000 and
    // starts the flush.
    rig.run(999, 1);
    EXPECT_FALSE(rig.manager->queueWorker()->isWaiting());
    rig.run(1, 1);
    EXPECT_TRUE(rig.manager->queueWorker()->isWaiting());  // the message is on its way
    EXPECT_EQ(rig.important->count(), 1);                  // and leaves only once it is delivered

    worker.dispose();
}

}  // namespace
