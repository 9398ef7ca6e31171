/*
 * Drives a batch loader over two kinds of member: fake resources that a test ends by hand with
 * succeed() or fail(), and real files in a temporary directory that finish while the network pump
 * runs. The fixture turns the batch's final events into counters and a progress snapshot, so a
 * test can tell one event from several. Members are added first, load() starts them, and one
 * COMPLETE or ERROR comes after the last of them has finished.
 */
#include "core/assets/resourceManager/BatchResourceLoader.h"

#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ResourceManager.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/base/Trace.h"
#include "support/assets/FakeLoader.h"
#include "support/net/NetPumping.h"
#include "support/net/TempDir.h"

#include <gtest/gtest.h>

using namespace core::assets::resourceManager;
using core::assets::fileManager::FileInfo;
using core::assets::fileManager::FileManager;
using platform::events::Event;
using support::assets::FakeLoaderFactory;

namespace {

class BatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files->initialize();
        files->setRootPath(dir.path());
        manager.initialize();
        manager.registeredFactory("Fake", fakes);
        // Trace output is swallowed during a test. The earlier sink is kept because TearDown has
        // to put it back for whatever runs next.
        previousSink = platform::base::setTraceSink([](const std::string&) {});
        // Keeps the first line of a report, so expectations need not match what follows it.
        // Without a newline, find gives npos and substr takes the whole text.
        core::common::logger::ErrorLog::callback = [this](const std::string& text) {
            reports.push_back(text.substr(0, text.find('\n')));
        };
        // Progress is sampled inside the listener because it can differ afterwards: a failed load
        // reads 1 here and 0 once load has ended.
        batch->addEventListener(Event::COMPLETE, [this](Event&) {
            ++complete;
            progressAtEnd = batch->progress();
        });
        batch->addEventListener(Event::ERROR, [this](Event&) {
            ++error;
            progressAtEnd = batch->progress();
        });
    }
    void TearDown() override
    {
        platform::base::setTraceSink(previousSink);
        // The callback captures this fixture, so it must be gone before the fixture is destroyed.
        core::common::logger::ErrorLog::callback = nullptr;
    }

    std::shared_ptr<core::assets::fileManager::IFile> file(const std::string& name)
    {
        return files->createFileFromFileInfo(std::make_shared<FileInfo>(name));
    }

    // Members are destroyed in reverse order: the batch goes before the manager it was built with,
    // and the directory goes last.
    support::net::TempDir dir;
    std::shared_ptr<FileManager> files = std::make_shared<FileManager>();
    ResourceManager manager{files};
    std::shared_ptr<FakeLoaderFactory> fakes = std::make_shared<FakeLoaderFactory>();
    std::shared_ptr<BatchResourceLoader> batch = std::make_shared<BatchResourceLoader>(manager);
    platform::base::TraceSink previousSink;
    std::vector<std::string> reports;
    int complete = 0;
    int error = 0;
    double progressAtEnd = -1;
};

}  // namespace

TEST_F(BatchTest, AnEmptyBatchCompletesInsideLoad)
{
    // With no members the event is sent synchronously, and progress reads 0 although the batch
    // counts as loaded.
    batch->load();
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(batch->progress(), 0);
    EXPECT_TRUE(batch->isLoaded());
}

TEST_F(BatchTest, TwelveResourcesStartThroughTheQueueAndProgressRisesWithEach)
{
    for (int i = 0; i < 12; ++i) batch->add(manager.createResource("Fake", "atlas" + std::to_string(i)));
    batch->load();
    EXPECT_EQ(fakes->started(), 10);
    // Each finish lets a waiting resource start, so made[10] is running by the time the loop
    // reaches it. Progress goes from 1/12 to 11/12, which is still short of complete.
    for (int i = 0; i < 11; ++i) {
        fakes->made[static_cast<size_t>(i)]->succeed();
        EXPECT_DOUBLE_EQ(batch->progress(), (i + 1) / 12.0);
    }
    EXPECT_EQ(fakes->started(), 12);
    EXPECT_EQ(complete, 0);
    fakes->made[11]->succeed();
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(progressAtEnd, 1);
    EXPECT_EQ(batch->progress(), 1);
    EXPECT_TRUE(batch->isLoaded());
}

TEST_F(BatchTest, OneFailureGivesOneErrorAfterAllMembersFinished)
{
    dir.write("a.txt", "a");
    dir.write("b.txt", "b");
    auto missing = file("missing.txt");
    batch->add(file("a.txt"));
    batch->add(missing);
    batch->add(file("b.txt"));
    batch->add(manager.createResource("Fake", "slow"));
    batch->load();
    // Waits for the missing file alone; the idle pumping after it lets the two real files finish.
    // Three of four members are then done, hence 0.75.
    ASSERT_TRUE(support::net::pumpUntil([&] { return missing->hasFailed(); }));
    support::net::pumpIdle();
    EXPECT_EQ(error, 0) << "the slow member has not finished";
    EXPECT_DOUBLE_EQ(batch->progress(), 0.75);

    // The last member succeeds, yet the batch ends with ERROR because an earlier one failed.
    fakes->made[0]->succeed();
    EXPECT_EQ(error, 1);
    EXPECT_EQ(complete, 0);
    EXPECT_EQ(progressAtEnd, 1);
    EXPECT_EQ(batch->progress(), 0);
    ASSERT_EQ(batch->getErrorLoadedResources().size(), 1u);
    EXPECT_EQ(batch->getErrorLoadedResources()[0], missing);
    EXPECT_TRUE(files->getFile("a.txt")->isLoaded()) << "members that loaded stay loaded";

    // Loaded again, the failed file counts as finished and failed: the batch ends at once.
    batch->load();
    EXPECT_EQ(error, 2);
    EXPECT_EQ(complete, 0);
}

TEST_F(BatchTest, MembersThatHadFinishedCountAtOnceAndAFailureAmongThemIsAnError)
{
    auto good = manager.createResource("Fake", "good");
    auto bad = manager.createResource("Fake", "bad");
    manager.initiateQueueLoading();
    // Both end before they join the batch, so it cannot hear their events and has to go by their
    // state in load().
    fakes->made[0]->succeed();
    fakes->made[1]->fail();
    batch->add(good);
    batch->add(bad);
    batch->load();
    EXPECT_EQ(error, 1);
    EXPECT_EQ(complete, 0);
}

TEST_F(BatchTest, DuplicatesAndAddsDuringALoadAreRefused)
{
    dir.write("a.txt", "a");
    auto a = file("a.txt");
    batch->add(a);
    batch->add(a);
    auto sameUrl = files->createFileFromFileInfo(std::make_shared<FileInfo>("a.txt"), false);
    batch->add(sameUrl);
    EXPECT_EQ(reports,
              (std::vector<std::string>{"The file has already been added", "The file has already been added"}));

    batch->load();
    // This fake is never finished, so the COMPLETE below could not come if the refused member had
    // joined after all.
    batch->add(manager.createResource("Fake", "late"));
    EXPECT_EQ(reports.back(), "The loading process is not completed");
    batch->load();  // a second load while running does nothing
    ASSERT_TRUE(support::net::pumpUntil([&] { return complete > 0; }));
    // Idling after the first event gives a second COMPLETE the chance to show up before the count
    // is checked.
    support::net::pumpIdle();
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(a->resourceId(), "BaseFile");
    EXPECT_EQ(batch->getResourceLoadeded(a->path()), a);
}

TEST_F(BatchTest, ABatchCanBeUsedAgainAfterComplete)
{
    batch->add(manager.createResource("Fake", "first"));
    batch->load();
    fakes->made[0]->succeed();
    ASSERT_EQ(complete, 1);

    batch->add(manager.createResource("Fake", "second"));
    EXPECT_FALSE(batch->isLoaded());
    EXPECT_EQ(batch->progress(), 1) << "stays 1 once a load ended with complete";
    batch->load();
    EXPECT_EQ(complete, 1) << "waits for the new member";
    fakes->made[1]->succeed();
    EXPECT_EQ(complete, 2);

    batch->destroy();
    EXPECT_FALSE(batch->isLoaded());
}
