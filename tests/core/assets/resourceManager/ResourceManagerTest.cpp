/*
 * Exercises the resource manager's queue: resources are created unstarted, initiateQueueLoading()
 * starts up to ten of them, and a finish, good or bad, frees a place for the next. Fake loaders
 * let a test choose when and how a load ends, while the built-in factories run over real files and
 * a local server. Other tests follow the lookup of queued twins, unloading, the passing of factory
 * arguments, and resource lists whose members go through the same queue.
 */
#include "core/assets/resourceManager/ResourceManager.h"

#include "core/assets/fileManager/FileManager.h"
#include "core/assets/resourceManager/ILoaderResourceList.h"
#include "core/assets/resourceManager/ResourceBinary.h"
#include "core/assets/resourceManager/ResourceImage.h"
#include "core/assets/resourceManager/ResourceString.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/base/Error.h"
#include "support/assets/FakeLoader.h"
#include "support/net/NetPumping.h"
#include "support/net/NetTestServer.h"
#include "support/net/TempDir.h"

#include <gtest/gtest.h>

using namespace core::assets::resourceManager;
using platform::events::Event;
using support::assets::FakeLoader;
using support::assets::FakeLoaderFactory;

namespace {

// Counts the final events of one source. The listeners capture this, so an Outcomes must stay
// where it was constructed and outlive the events its source sends; a copy would keep its own
// counters, which no listener raises.
struct Outcomes {
    int complete = 0;
    int error = 0;

    explicit Outcomes(platform::events::EventDispatcher& source)
    {
        source.addEventListener(Event::COMPLETE, [this](Event&) { ++complete; });
        source.addEventListener(Event::ERROR, [this](Event&) { ++error; });
    }
};

class ResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files->initialize();
        files->setRootPath(dir.path());
        manager.initialize();
        manager.registeredFactory("Fake", fakes);
    }
    // Tests install lambdas that capture their locals by reference, so a callback left in place
    // would write to dead variables.
    void TearDown() override { core::common::logger::ErrorLog::callback = nullptr; }

    // Paths run res0, res1 and so on. A second call with the same id repeats them, and while the
    // earlier resources are still queued createResource hands those back instead of making new
    // ones.
    std::vector<std::shared_ptr<IResource>> createFakes(int count, const std::string& id = "Fake")
    {
        std::vector<std::shared_ptr<IResource>> made;
        for (int i = 0; i < count; ++i) made.push_back(manager.createResource(id, "res" + std::to_string(i)));
        return made;
    }

    support::net::TempDir dir;
    std::shared_ptr<core::assets::fileManager::FileManager> files =
        std::make_shared<core::assets::fileManager::FileManager>();
    ResourceManager manager{files};
    std::shared_ptr<FakeLoaderFactory> fakes = std::make_shared<FakeLoaderFactory>();
};

}  // namespace

TEST_F(ResourceManagerTest, TenPlacesAndTheRestWaitUntilOthersFinish)
{
    // Twelve resources for ten places leave made[10] and made[11] waiting, and they start in the
    // order of creation.
    auto resources = createFakes(12);
    EXPECT_EQ(fakes->started(), 0) << "nothing starts before the queue is set going";

    manager.initiateQueueLoading();
    EXPECT_EQ(fakes->started(), 10);
    EXPECT_EQ(fakes->made[10]->starts, 0);

    fakes->made[3]->succeed();
    EXPECT_EQ(fakes->made[10]->starts, 1) << "the eleventh starts at the first finish";
    EXPECT_EQ(fakes->made[11]->starts, 0);
    fakes->made[0]->fail();
    EXPECT_EQ(fakes->made[11]->starts, 1) << "a failure lets the next one in too";

    // Two have finished and ten are loading now, so a start count of 2 on any loader would mean
    // that a running load was started again.
    manager.initiateQueueLoading();
    for (const auto& loader : fakes->made) EXPECT_EQ(loader->starts, 1) << "loading resources ignore a second start";
}

TEST_F(ResourceManagerTest, LoadersThatFinishInsideLoadKeepThePassValid)
{
    // These loaders send COMPLETE from inside load(), so resources leave the queue while the
    // manager is still working through it. With 25 of them, more than two full rounds of ten, one
    // call must still start each exactly once.
    auto instant = std::make_shared<FakeLoaderFactory>(FakeLoader::Outcome::COMPLETE_AT_ONCE);
    manager.registeredFactory("Instant", instant);
    auto resources = createFakes(25, "Instant");
    int completes = 0;
    for (const auto& resource : resources) resource->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });

    manager.initiateQueueLoading();
    EXPECT_EQ(completes, 25);
    for (const auto& loader : instant->made) EXPECT_EQ(loader->starts, 1);

    // The queue is empty again: ten new resources take places, the eleventh waits.
    auto later = createFakes(11);
    manager.initiateQueueLoading();
    EXPECT_EQ(fakes->started(), 10);
}

TEST_F(ResourceManagerTest, TwinsAreFoundByIdAndPathWhileQueued)
{
    auto first = manager.createResource("Fake", "atlas.xml");
    // Arguments play no part in the match: the twin is found although the first one was created
    // without any.
    EXPECT_EQ(manager.createResource("Fake", "atlas.xml", {std::any(1)}), first);
    EXPECT_NE(manager.createResource("LoaderFactoryString", "atlas.xml"), first) << "another id";
    EXPECT_NE(manager.createStringFile("a.txt"), manager.createStringFile("a.txt")) << "typed files never reuse";

    manager.initiateQueueLoading();
    fakes->made[0]->succeed();
    EXPECT_NE(manager.createResource("Fake", "atlas.xml"), first) << "a finished resource has left the queue";
}

TEST_F(ResourceManagerTest, AFinishedOrUnloadedResourceLeavesTheQueueByIdentity)
{
    // Both ids share one factory, so made follows the order of creation across them: a is 0, b is
    // 1 and c is 2.
    manager.registeredFactory("Other", fakes);
    auto a = manager.createResource("Fake", "same.png");
    auto b = manager.createResource("Other", "same.png");
    auto c = manager.createResource("Other", "c.png");
    manager.initiateQueueLoading();

    // a and b have the same path, so a removal that went by path alone could take a out in place
    // of b.
    fakes->made[1]->succeed();  // b
    EXPECT_EQ(manager.createResource("Fake", "same.png"), a) << "a is still queued";
    EXPECT_NE(manager.createResource("Other", "same.png"), b) << "b has left";

    // a is still loading here; unloading takes it out of the queue without waiting for an outcome,
    // so the same id and path then make a new resource.
    a->unload();
    EXPECT_EQ(manager.createResource("Other", "c.png"), c) << "unloading a left c in place";
    EXPECT_NE(manager.createResource("Fake", "same.png"), a);
}

TEST_F(ResourceManagerTest, AResourceSendsItsOutcomeAgainAndStartsOverAfterUnload)
{
    auto good = manager.createResource("Fake", "good");
    auto bad = manager.createResource("Fake", "bad");
    // Attached before the loads end, so the first outcome counts as 1 and the one sent again as 2.
    Outcomes goodOutcomes(*good), badOutcomes(*bad);
    manager.initiateQueueLoading();
    fakes->made[0]->succeed();
    fakes->made[1]->fail();

    EXPECT_TRUE(bad->isLoaded()) << "a failed resource has finished";
    EXPECT_TRUE(bad->hasFailed());
    EXPECT_EQ(bad->progress(), 0);
    EXPECT_EQ(good->progress(), 1);
    // On a finished resource load() sends the stored outcome again and leaves the loader alone,
    // which is why starts stays at 1.
    good->load();
    bad->load();
    EXPECT_EQ(goodOutcomes.complete, 2);
    EXPECT_EQ(badOutcomes.error, 2);
    EXPECT_EQ(fakes->made[0]->starts, 1);

    int unloads = 0;
    good->addEventListener(IResource::UNLOAD, [&](Event&) { ++unloads; });
    good->unload();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(good->isLoaded());
    good->load();
    EXPECT_EQ(fakes->made[0]->starts, 2) << "loads afresh with the same loader";
}

TEST_F(ResourceManagerTest, ALoaderDestroyedByUnloadAnswersALaterLoadWithAnError)
{
    manager.registeredFactory("Dropping", std::make_shared<FakeLoaderFactory>(FakeLoader::Outcome::LATER, true));
    auto resource = manager.createResource("Dropping", "t.png");
    Outcomes outcomes(*resource);
    // Unloaded before it was ever started. The load() that follows sends ERROR inside the call, so
    // a caller is not left waiting for an event.
    resource->unload();
    resource->load();
    EXPECT_EQ(outcomes.error, 1);
    EXPECT_TRUE(resource->hasFailed());
}

TEST_F(ResourceManagerTest, AnUnknownIdIsReportedAndMakesNoResource)
{
    std::vector<std::string> reports;
    core::common::logger::ErrorLog::callback = [&](const std::string& text) { reports.push_back(text); };
    // The failure goes both ways: one report through the callback, and an exception to the caller.
    EXPECT_THROW(manager.createResource("Nobody", "x"), platform::base::Error);
    ASSERT_EQ(reports.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the rest of the text open.
    EXPECT_EQ(reports[0].rfind("type factoryLoader not registered", 0), 0u);
}

TEST_F(ResourceManagerTest, ExtraArgumentsReachTheFactoryInTheirPositions)
{
    // any_cast needs the exact stored type, hence the explicit std::string: a bare literal would
    // be stored as const char* and the cast below would throw.
    manager.createResource("Fake", "direct", {std::any(std::string("atlas.xml")), std::any(3)});
    auto list = manager.createResourceList();
    // The list creates its member through the same factory, so made holds one loader for each of
    // the two routes.
    list->addResource("Fake", "listed", {std::any(std::string("atlas.xml")), std::any(3)});
    ASSERT_EQ(fakes->made.size(), 2u);
    for (const auto& loader : fakes->made) {
        ASSERT_EQ(loader->args.size(), 2u);
        EXPECT_EQ(std::any_cast<std::string>(loader->args[0]), "atlas.xml");
        EXPECT_EQ(std::any_cast<int>(loader->args[1]), 3);
    }
}

TEST_F(ResourceManagerTest, TheBuiltInFactoriesLoadThroughTheFileManager)
{
    dir.write("words.txt", "aa\nab");
    dir.write("sound.mp3", std::string("\x01\x02\x03", 3));
    support::net::NetTestServer server;
    // A 404 makes the image the one failing member, so the three outcomes are not all alike.
    server.route("/pic.png", {404, ""});

    auto text = manager.createStringFile("words.txt");
    auto bytes = manager.createBinaryFile("sound.mp3");
    auto image = manager.createImageFile(server.url("/pic.png"), false);
    Outcomes textOutcomes(*text), byteOutcomes(*bytes), imageOutcomes(*image);
    EXPECT_EQ(bytes->resourceId(), "LoaderFactoryBinary");
    ASSERT_NE(std::dynamic_pointer_cast<ResourceImage>(image), nullptr);
    manager.initiateQueueLoading();
    // Installed before the pump runs, so error reports raised during the loads are swallowed.
    core::common::logger::ErrorLog::callback = [](const std::string&) {};
    // isLoaded() is true for a failed resource as well, so this wait also ends for the image.
    ASSERT_TRUE(support::net::pumpUntil([&] { return text->isLoaded() && bytes->isLoaded() && image->isLoaded(); }));

    EXPECT_EQ(std::dynamic_pointer_cast<ResourceString>(text)->content(), "aa\nab");
    EXPECT_EQ(std::dynamic_pointer_cast<ResourceBinary>(bytes)->content(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(files->getFile("words.txt"), nullptr) << "text loaders leave no registered file";
    // Unlike the text loader, the binary one leaves its file registered under its name.
    EXPECT_NE(files->getFile("sound.mp3"), nullptr);
    EXPECT_EQ(imageOutcomes.error, 1);
    for (const auto& request : server.requests()) EXPECT_EQ(request.path, "/pic.png") << "no version suffix";
}

TEST_F(ResourceManagerTest, AResourceListEndsOnceAllHaveFinishedOrAtTheFirstFailure)
{
    auto done = manager.createResourceList();
    Outcomes doneOutcomes(*done);
    done->load();
    EXPECT_EQ(doneOutcomes.complete, 1) << "an empty list is complete inside load()";

    auto list = manager.createResourceList();
    list->addResource("Fake", "a");
    list->addResource("Fake", "b");
    list->addResource("Fake", "c");
    Outcomes outcomes(*list);
    // The list is set loading before the queue starts its members, so it sees the three outcomes
    // as they happen.
    list->load();
    manager.initiateQueueLoading();
    fakes->made[0]->succeed();
    EXPECT_FALSE(list->isLoaded());
    // A list does not wait for the rest, whereas a batch loader sends its error only after all
    // members have finished.
    fakes->made[1]->fail();
    EXPECT_EQ(outcomes.error, 1) << "sent while c still loads";
    EXPECT_FALSE(list->isLoaded());
    // The list has already ended with an error, so a later success brings no COMPLETE after it.
    fakes->made[2]->succeed();
    EXPECT_EQ(outcomes.complete, 0);

    std::vector<std::string> reports;
    core::common::logger::ErrorLog::callback = [&](const std::string& text) { reports.push_back(text); };
    EXPECT_EQ(list->getResource("a"), nullptr) << "a failed list holds nothing";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("this path not founded", 0), 0u);

    // Resources that finished before the list's load(): a failure among them is the list's error.
    auto again = manager.createResourceList();
    again->addResource("Fake", "b");  // the failed one has left the queue: a new resource
    again->addResource("Fake", "d");
    manager.initiateQueueLoading();
    // The first list took made[0] to made[2], so the new b is made[3] and d is made[4].
    fakes->made[3]->fail();
    fakes->made[4]->succeed();
    // Attached after both members have finished, so the error counted below can come only from the
    // list's own load().
    Outcomes againOutcomes(*again);
    again->load();
    EXPECT_EQ(againOutcomes.error, 1);
    EXPECT_EQ(againOutcomes.complete, 0);
}

TEST_F(ResourceManagerTest, APassThatALoaderThrowsOutOfLeavesTheQueueWorking)
{
    // Hands out loaders of the base class, whose load() throws, to break a queue pass halfway.
    struct BareFactory : factory::ILoaderFactory {
        std::shared_ptr<loader::ILoader> create(const std::string& id, const std::string& path,
                                                const std::vector<std::any>&) override
        {
            return std::make_shared<loader::Loader>(nullptr, id, path);
        }
    };
    manager.registeredFactory("Bare", std::make_shared<BareFactory>());
    auto first = manager.createResource("Fake", "first");
    auto bare = manager.createResource("Bare", "bare");
    // The pass starts first, then reaches bare and throws, which leaves first loading normally.
    EXPECT_THROW(manager.initiateQueueLoading(), platform::base::Error);

    // The bare one keeps its place; the finished one frees its own, so nine new ones fit.
    fakes->made[0]->succeed();
    auto later = createFakes(9);
    // This pass has to end without throwing, although bare is still in the queue.
    manager.initiateQueueLoading();
    // The count includes first from the broken pass: 1 + 9 = 10.
    EXPECT_EQ(fakes->started(), 10);
}

TEST(Loader, ALoaderThatDoesNotReplaceTheBaseLoadThrows)
{
    core::assets::resourceManager::loader::Loader bare(nullptr, "Bare", "x");
    // A try block in place of EXPECT_THROW gives access to the message, whose text includes the
    // "Error: " prefix.
    try {
        bare.load();
        FAIL() << "expected a throw";
    } catch (const platform::base::Error& error) {
        EXPECT_EQ(error.message(), "Error: must be overridden");
    }
}
