/*
 * Checks a queue that keeps each message in a file of its own, so that a new queue on the same
 * folder gets back what was never dequeued. The tests simulate a restart by opening another queue
 * over the fixture's temporary folder, and they plant files by hand to see what loading accepts.
 * They also check that ids which are not GUIDs reach no file, and that the underlying store does
 * not replace a value through its add and set-default calls.
 */
#include "trellan/analytics/sdk/impl/queue/PersistentQueue.h"

#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"
#include "support/trellan/TestMessages.h"
#include "trellan/analytics/sdk/impl/environment/DeviceEnvironment.h"
#include "trellan/analytics/sdk/impl/filesystem/DeviceFileSystem.h"
#include "trellan/analytics/sdk/impl/filesystem/ObjectSerializer.h"
#include "trellan/analytics/sdk/impl/queue/TransactionalQueue.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using support::trellan::message;
using support::trellan::names;
using trellan::analytics::sdk::impl::filesystem::DeviceFileSystem;
using trellan::analytics::sdk::impl::filesystem::ObjectSerializer;
using trellan::analytics::sdk::impl::queue::PersistentQueue;
using trellan::analytics::sdk::impl::queue::TransactionalQueue;
namespace fs = std::filesystem;

using Names = std::vector<std::string>;

class PersistentQueueTest : public ::testing::Test {
protected:
    // Each call builds a new file system and queue over the same folder, so the only state two
    // results share is what lies on disk.
    std::unique_ptr<PersistentQueue> open()
    {
        return std::make_unique<PersistentQueue>(std::make_shared<DeviceFileSystem>(storage.path(), "AnalyticsEvents"));
    }
    fs::path folder() const { return storage.path() / "AnalyticsEvents"; }
    void write(const std::string& name, const std::string& bytes) const
    {
        fs::create_directories(folder());
        std::ofstream(folder() / name) << bytes;
    }
    // The iterator throws when the folder does not exist, so something must have been written
    // first. Directories count as entries too.
    std::size_t files() const
    {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder())) ++count;
        return count;
    }

    support::storage::TempFolder storage;
    support::base::TraceLines traces;
};

TEST_F(PersistentQueueTest, ARestartBringsBackWhatWasNotDequeuedOldestFirst)
{
    EXPECT_EQ(open()->count(), 0);  // no folder yet
    {
        auto queue = open();
        // The times deliberately disagree with the order of arrival. While the queue lives,
        // arrival decides and Late leaves first; after a reload the times decide, giving 50, 100,
        // 200.
        queue->enqueue(message("Late", 300));
        queue->enqueue(message("Early", 100));
        queue->enqueue(message("Middle", 200));
        queue->enqueue(message("Gone", 50));
        EXPECT_EQ(queue->dequeue()->eventName, "Late");
        // Four messages were written and the dequeue deleted the file of one.
        EXPECT_EQ(files(), 3u);
    }
    auto restarted = open();
    EXPECT_EQ(names(*restarted), (Names{"Gone", "Early", "Middle"}));

    // The transaction needs shared ownership, so the queue moves out of its unique pointer and
    // restarted is null from here on.
    TransactionalQueue transaction(std::shared_ptr<PersistentQueue>(std::move(restarted)));
    transaction.dequeue();
    transaction.dequeue();
    transaction.commit();
    // Gone and Early were handed out and committed, so a further reopening proves that the commit
    // reached the files and not just memory.
    EXPECT_EQ(names(*open()), (Names{"Middle"}));
}

TEST_F(PersistentQueueTest, OnlyEventFilesNamedByTheirIdLoad)
{
    // The environment keeps its user id in the same folder, which puts a file that is no event
    // among those the queue has to look through.
    trellan::analytics::sdk::impl::environment::DeviceEnvironment environment(
        core::analytic::SessionInfo("v", "a", "h"), nullptr, std::nullopt, storage.path());
    const auto queued = message("Queued", 1);
    open()->enqueue(queued);

    DeviceFileSystem files(storage.path(), "AnalyticsEvents");
    // This is a complete event, but its file is called log, which is no GUID, so loading must pass
    // over it.
    files.addData("log", DeviceFileSystem::storedEvent(*message("Logged", 2)));
    const auto misnamed = message("Misnamed", 3);
    // Here the file name is a GUID and the content a valid event, yet the event's own id is a
    // different one. The two must agree for it to load.
    write("0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b.txt",
          ObjectSerializer::write(DeviceFileSystem::storedEvent(*misnamed)));
    // The next three have proper event names but unusable content: broken JSON, valid JSON that is
    // only a text, and a directory.
    write("c4d5e6f7-0819-4a2b-8c3d-4e5f60718293.txt", "{ not json");
    write("9a8b7c6d-5e4f-4a3b-9c2d-1e0f9a8b7c6d.txt", "\"just a text\"\n");
    fs::create_directories(folder() / "e1d2c3b4-a596-4878-9a6b-5c4d3e2f1a0b.txt");
    // The local variable files hides the fixture's method of that name, hence the explicit this.
    const auto countBefore = this->files();

    traces.lines.clear();
    const auto queue = open();
    EXPECT_EQ(names(*queue), (Names{"Queued"}));
    // The loaded message is a new object, so the values are compared and not the pointers.
    EXPECT_EQ(*queue->take(0), *queued);
    EXPECT_TRUE(traces.contains("DeviceFileSystem => loadStorage:: messages.length=1"));
    EXPECT_TRUE(traces.contains("skipped 0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b.txt"));
    EXPECT_TRUE(traces.contains("skipped c4d5e6f7-0819-4a2b-8c3d-4e5f60718293.txt"));
    EXPECT_EQ(this->files(), countBefore);  // nothing skipped was touched
    EXPECT_EQ(files.loadData("UserId"), ObjectSerializer::Json(environment.userId()));
}

TEST_F(PersistentQueueTest, AnIdThatIsNoGuidNeverAddressesAFile)
{
    write("UserId.txt", "\"0b7e4f2a-91c3-4d8e-a5f6-2c1d3e4f5a6b\"\n");
    std::ofstream(storage.path() / "outside.txt") << "keep";
    auto queue = open();
    // The ids are a path leading out of the folder, one with a separator, an empty one and none at
    // all. Each message must still pass through the queue in memory.
    for (const std::optional<std::string>& id :
         {std::optional<std::string>("../outside"), std::optional<std::string>("a/b"), std::optional<std::string>(""),
          std::optional<std::string>()}) {
        auto hostile = message("Hostile");
        hostile->eventId = id;
        queue->enqueue(hostile);
        EXPECT_EQ(queue->dequeue(), hostile);
    }
    EXPECT_TRUE(fs::exists(folder() / "UserId.txt"));
    EXPECT_TRUE(fs::exists(storage.path() / "outside.txt"));
    // Only the UserId file is there, so the four messages left no files behind.
    EXPECT_EQ(files(), 1u);

    DeviceFileSystem store(storage.path(), "AnalyticsEvents");
    // The store applies the same guard when called directly: writing and clearing leave an error
    // line instead of throwing, and loading returns no value.
    traces.lines.clear();
    store.saveData("../outside", "overwritten");
    store.clearData(std::string("../outside"));
    EXPECT_TRUE(traces.contains("DeviceFileSystem => saveData: ERROR = "));
    EXPECT_TRUE(traces.contains("DeviceFileSystem => clearData: ERROR = "));
    EXPECT_EQ(store.loadData("../outside"), std::nullopt);
    EXPECT_TRUE(fs::exists(storage.path() / "outside.txt"));
}

TEST_F(PersistentQueueTest, StoreOperationsKeepTheFirstValue)
{
    DeviceFileSystem store(storage.path());
    store.initialize("AnalyticsEvents");
    EXPECT_EQ(store.workingPath(), folder());
    EXPECT_EQ(store.loadOrSetDefaultData("Counter", 1), ObjectSerializer::Json(1));
    // The default 2 is ignored because 1 was stored by the call before, and the stored value is
    // what comes back.
    EXPECT_EQ(store.loadOrSetDefaultData("Counter", 2), ObjectSerializer::Json(1));
    store.addData("Counter", 3);
    EXPECT_EQ(store.loadData("Counter"), ObjectSerializer::Json(1));
    store.addData("Fresh", "first");
    store.addData("Fresh", "second");
    EXPECT_EQ(store.loadData("Fresh"), ObjectSerializer::Json("first"));
    store.clear();
    EXPECT_FALSE(fs::exists(folder()));
}

}  // namespace
