/*
 * Runs the file manager against a temporary folder and a local HTTP server, following files from
 * creation through load() to a single "complete" or "error". Loading is asynchronous: a test
 * attaches its listeners, calls load(), then pumps until the counters show an end. Files are
 * registered by name when they are created, so later lists and archives in the same test meet the
 * same objects again. The tests cover retries, failures, decoded images, archives that turn into
 * their entries, and lists that gather several files into one outcome.
 */
#include "core/assets/fileManager/FileManager.h"
#include "support/base/TraceLines.h"

#include "core/assets/fileManager/FileBinary.h"
#include "core/assets/fileManager/FileInfo.h"
#include "core/assets/fileManager/FileList.h"
#include "core/assets/fileManager/FileZip.h"
#include "core/common/logger/ErrorLog.h"
#include "platform/base/Error.h"
#include "platform/base/Trace.h"
#include "platform/net/UrlLoaderEvents.h"
#include "platform/textures/BitmapData.h"
#include "support/assets/ZipWriter.h"
#include "support/net/NetPumping.h"
#include "support/net/NetTestServer.h"
#include "support/net/TempDir.h"

#include <gtest/gtest.h>

using namespace core::assets::fileManager;
using platform::events::Event;
using support::net::NetTestServer;
using support::net::pumpUntil;

namespace {

// The smallest valid PNG: one opaque white pixel.
std::vector<uint8_t> whitePixelPng()
{
    return {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
            0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xFF, 0xFF, 0x3F, 0x00, 0x05, 0xFE, 0x02, 0xFE, 0xDC,
            0xCC, 0x59, 0xE7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
}

// Counts what a file or list sends and remembers the path a file had while sending "error".
struct Outcomes {
    int complete = 0;
    int error = 0;
    int extracted = 0;
    // Starts as text that is no path, so a test can tell "no error was sent" from the empty path
    // an unloaded file reports.
    std::string pathAtError = "not asked";

    // The listeners capture this object and the source by reference, so an Outcomes must not be
    // copied or moved and has to live for as long as the source can still send events. It is
    // created before load(), because some sources send their outcome inside that call.
    template <typename Source>
    explicit Outcomes(Source& source)
    {
        source.addEventListener(Event::COMPLETE, [this](Event&) { ++complete; });
        source.addEventListener(FileZip::EXTRACTED, [this](Event&) { ++extracted; });
        source.addEventListener(Event::ERROR, [this, &source](Event&) {
            ++error;
            // The branch is compiled for IFile sources alone, so a file list can be watched too
            // without having a path().
            if constexpr (std::is_base_of_v<IFile, Source>) pathAtError = source.path();
        });
    }
    // Extraction does not count as an end: an archive sends "complete" or "error" as well.
    bool ended() const { return complete + error > 0; }
};

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager.initialize();
        // The root path is put straight in front of each relative name, as the path checks below
        // spell out, so it must end with a separator.
        manager.setRootPath(dir.path());
    }

    // Type 0 lets the suffix choose the kind. If the name is already registered the existing file
    // comes back, whatever type or cache flag is passed.
    std::shared_ptr<IFile> create(const std::string& name, int type = 0, bool cache = true)
    {
        return manager.createFileFromFileInfo(std::make_shared<FileInfo>(name, type), cache);
    }

    // Loads and runs pump passes until it has ended, then a few more to catch a late second outcome.
    static void loadToTheEnd(IFile& file, Outcomes& outcomes)
    {
        file.load();
        // A timeout here returns from this helper alone, and the calling test goes on to its own
        // checks. ended() is already true if an earlier outcome was counted, so a test that loads
        // twice must reset the counter first.
        ASSERT_TRUE(pumpUntil([&] { return outcomes.ended(); }));
        support::net::pumpIdle();
    }

    support::net::TempDir dir;
    FileManager manager;
};

}  // namespace

TEST_F(FileManagerTest, LoadsTextAndBinaryFilesRegisteredUnderTheAskedName)
{
    dir.write("assets/config/settings.txt", "{\"a\":1}");
    // The upper-case suffix is not a known kind, so this file is loaded as raw bytes while
    // settings.txt becomes a string.
    dir.write("sounds/Click.MP3", std::string("\x01\x02", 2));

    auto settings = create("assets/config/settings.txt");
    EXPECT_EQ(settings->path(), dir.path() + "assets/config/settings.txt");
    EXPECT_EQ(manager.getFile("assets/config/settings.txt"), settings);
    EXPECT_TRUE(manager.isLoadedFile("assets/config/settings.txt")) << "registered before it loads";
    auto click = create("sounds/Click.MP3");

    Outcomes settingsOutcomes(*settings), clickOutcomes(*click);
    settings->load();
    click->load();
    EXPECT_FALSE(settings->isLoaded()) << "nothing arrives inside load()";
    // Both loads run side by side and may finish in either order, so the wait covers the two of
    // them.
    ASSERT_TRUE(pumpUntil([&] { return settingsOutcomes.ended() && clickOutcomes.ended(); }));

    EXPECT_EQ(settingsOutcomes.complete, 1);
    ASSERT_NE(settings->contentAs<std::string>(), nullptr);
    EXPECT_EQ(*settings->contentAs<std::string>(), "{\"a\":1}");
    ASSERT_NE(click->contentAs<std::vector<uint8_t>>(), nullptr);
    EXPECT_EQ(*click->contentAs<std::vector<uint8_t>>(), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(click->resourceId(), "BaseFile");

    // What a batch does to its members when it is destroyed: the screens read the text later.
    settings->unload();
    EXPECT_TRUE(settings->isLoaded());
    ASSERT_NE(settings->contentAs<std::string>(), nullptr);
    EXPECT_EQ(*settings->contentAs<std::string>(), "{\"a\":1}");
}

TEST_F(FileManagerTest, RequestsCarryTheVersionAndHttpNamesGetNoRootPath)
{
    // The version is added to the request and not to path(). It is joined with "?" or, where the
    // name already has a query, with "&", so "/pic.png?x=1" is asked for as "/pic.png?x=1&v=0.0".
    // The expected "0.0" is the process-wide assets version, so a test that changes it has to put
    // it back.
    NetTestServer server;
    server.route("/settings.txt", {200, "s"});
    server.route("/pic.png", {404, ""});

    auto text = create(server.url("/settings.txt"));
    auto image = create(server.url("/pic.png?x=1"));
    EXPECT_EQ(text->path(), server.url("/settings.txt")) << "no root path, no version in the path";
    EXPECT_EQ(image->file()->type(), FileInfo::IMAGE_TYPE);
    // The last argument turns the version off. This address has no route on the server, so it
    // fails and is requested three times without any suffix.
    auto unversioned = manager.createFileFromFileInfo(
        std::make_shared<FileInfo>(server.url("/plain.bin"), FileInfo::BINARY_TYPE, false));

    Outcomes textOutcomes(*text), imageOutcomes(*image), plainOutcomes(*unversioned);
    text->load();
    image->load();
    unversioned->load();
    ASSERT_TRUE(pumpUntil([&] { return textOutcomes.ended() && imageOutcomes.ended() && plainOutcomes.ended(); }));

    // Requests may arrive in mixed order, so they are counted per path and not compared as a
    // sequence.
    std::multiset<std::string> paths;
    for (const auto& request : server.requests()) paths.insert(request.path);
    EXPECT_EQ(paths.count("/settings.txt?v=0.0"), 1u);
    EXPECT_EQ(paths.count("/pic.png?x=1&v=0.0"), 3u) << "three attempts";
    EXPECT_EQ(paths.count("/plain.bin"), 3u);
}

TEST_F(FileManagerTest, TwoFailuresThenSuccessGiveOneComplete)
{
    NetTestServer server;
    const auto png = whitePixelPng();
    // The replies are used up one per request. Three attempts are the limit, so success on the
    // third is the last chance, and the two failures before it must not reach the listeners. Text
    // and images are both run because they handle a failure differently, as the next test shows.
    server.route("/flaky.txt", std::vector<NetTestServer::Reply>{{500, ""}, {503, ""}, {200, "ok"}});
    server.route("/flaky.png",
                 std::vector<NetTestServer::Reply>{{500, ""}, {503, ""}, {200, {png.begin(), png.end()}}});

    for (const char* path : {"/flaky.txt", "/flaky.png"}) {
        auto file = create(server.url(path));
        Outcomes outcomes(*file);
        loadToTheEnd(*file, outcomes);
        EXPECT_EQ(outcomes.complete, 1) << path;
        EXPECT_EQ(outcomes.error, 0) << path;
    }
}

TEST_F(FileManagerTest, ThreeFailuresGiveOneErrorAndLeaveAnEmptyFile)
{
    support::base::TraceLines capture;
    auto& traces = capture.lines;
    std::vector<std::string> reports;
    // The two kinds report through different channels: a text file writes one trace line, an image
    // one error log entry. Expecting exactly one of each after both loads also shows that neither
    // kind uses the other's channel.
    core::common::logger::ErrorLog::callback = [&](const std::string& text) { reports.push_back(text); };

    auto text = create("missing.txt");
    auto image = create("missing.png");
    Outcomes textOutcomes(*text), imageOutcomes(*image);
    loadToTheEnd(*text, textOutcomes);
    loadToTheEnd(*image, imageOutcomes);
    // Cleared before the checks, since a failing ASSERT would leave the shared callback holding a
    // reference to the dead `reports`.
    core::common::logger::ErrorLog::callback = nullptr;

    EXPECT_EQ(textOutcomes.error, 1);
    EXPECT_EQ(textOutcomes.complete, 0);
    EXPECT_EQ(textOutcomes.pathAtError, dir.path() + "missing.txt") << "a text file unloads after its error";
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0].rfind("ERROR:ERROR_LOAD + ", 0), 0u) << traces[0];
    std::string urlAtEnd = "-";
    urlAtEnd += dir.path() + "missing.txt";
    EXPECT_TRUE(traces[0].ends_with(urlAtEnd)) << traces[0];

    EXPECT_EQ(imageOutcomes.error, 1);
    // An "error" listener can therefore read the path of a text file but not of an image; code
    // that handles both has to remember the name itself.
    EXPECT_EQ(imageOutcomes.pathAtError, "") << "an image unloads before its error";
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = "error load file, path " + dir.path() + "missing.png";
    EXPECT_EQ(reports[0].substr(0, report.size()), report);

    for (const auto& file : {text, image}) {
        EXPECT_FALSE(file->isLoaded());
        EXPECT_TRUE(file->hasFailed());
        EXPECT_EQ(file->path(), "");
        EXPECT_FALSE(file->content().has_value());
        EXPECT_EQ(manager.getFile(file == text ? "missing.txt" : "missing.png"), file)
            << "a failed file stays registered";
        file->load();  // an unloaded file does not load again
    }
    support::net::pumpIdle();
    // One error per file from the first load; a second load() that ran would have raised the sum
    // above 2.
    EXPECT_EQ(textOutcomes.error + imageOutcomes.error, 2);
}

TEST_F(FileManagerTest, ImagesDecodeIntoBitmaps)
{
    dir.write("textures/1/white.png", whitePixelPng());
    auto image = create("textures/1/white.png");
    Outcomes outcomes(*image);
    loadToTheEnd(*image, outcomes);
    ASSERT_EQ(outcomes.complete, 1);
    // The content is itself a shared pointer, so contentAs() gives a pointer to a pointer, and
    // both levels are checked before use.
    const auto* bitmap = image->contentAs<std::shared_ptr<const platform::textures::BitmapData>>();
    ASSERT_TRUE(bitmap && *bitmap);
    EXPECT_EQ((*bitmap)->width, 1);
    EXPECT_EQ((*bitmap)->pixels, (std::vector<uint8_t>{255, 255, 255, 255}));

    // Without this reset ended() would be true at once and the pump would not wait for the second
    // load. A loaded image accepts load() again, unlike a failed file.
    outcomes.complete = 0;
    loadToTheEnd(*image, outcomes);
    EXPECT_EQ(outcomes.complete, 1) << "a loaded image loads again";

    image->unload();
    EXPECT_TRUE(image->contentAs<std::shared_ptr<const platform::textures::BitmapData>>())
        << "unload keeps the content";
}

TEST_F(FileManagerTest, TheRegistryKeepsOneFilePerName)
{
    auto first = create("a.txt");
    // The repeated name asks for another type and no caching, yet the lookup by name comes first
    // and returns the registered file. The root path is not added to the unused info, so its URL
    // stays "a.txt".
    auto again = std::make_shared<FileInfo>("a.txt", FileInfo::IMAGE_TYPE);
    EXPECT_EQ(manager.createFileFromFileInfo(again, false), first);
    EXPECT_EQ(again->url(), "a.txt") << "the second info is not used";

    auto loose = create("loose.txt", 0, false);
    EXPECT_EQ(manager.getFile("loose.txt"), nullptr);
    EXPECT_FALSE(manager.isLoadedFile("loose.txt"));

    EXPECT_TRUE(manager.removeFile("a.txt"));
    EXPECT_FALSE(manager.removeFile("a.txt"));
    EXPECT_EQ(manager.getFile("a.txt"), nullptr);
    // `first` still owns the file after the manager lets go of it, which is why its emptied path
    // can be read here.
    EXPECT_EQ(first->path(), "") << "removed files are unloaded";
}

TEST_F(FileManagerTest, AnArchiveIsReplacedByItsEntries)
{
    dir.write("data/pack.zip", support::assets::ZipWriter()
                                   .folder("archive/")
                                   .stored("archive/readme.txt", "read me")
                                   .deflated("settings.txt", "new settings")
                                   .bytes());
    // Entries are registered under the archive's own folder plus their name, so "settings.txt"
    // inside "data/pack.zip" becomes "data/settings.txt" and collides with this file. Whoever
    // holds the old pointer keeps the old object; a new lookup finds the entry.
    auto old = create("data/settings.txt");
    auto zip = create("data/pack.zip");
    ASSERT_NE(std::dynamic_pointer_cast<FileZip>(zip), nullptr);
    Outcomes outcomes(*zip);
    std::shared_ptr<IFile> seenAtComplete;
    // The lookup happens inside the event, because a check after the load could not tell whether
    // the entries were there in time for "complete" listeners.
    zip->addEventListener(Event::COMPLETE,
                          [&](Event&) { seenAtComplete = manager.getFile("data/archive/readme.txt"); });
    loadToTheEnd(*zip, outcomes);

    EXPECT_EQ(outcomes.extracted, 1);
    EXPECT_EQ(outcomes.complete, 1);
    ASSERT_NE(seenAtComplete, nullptr) << "entries are registered before complete";
    // Entries hold bytes even with a .txt suffix, unlike a text file loaded on its own.
    EXPECT_EQ(*seenAtComplete->contentAs<std::vector<uint8_t>>(), support::assets::ZipWriter::bytesOf("read me"));
    EXPECT_NE(manager.getFile("data/settings.txt"), old) << "an entry replaces a file of its name";
    EXPECT_EQ(manager.getFile("data/pack.zip"), nullptr);
    EXPECT_EQ(manager.getFile("data/archive/"), nullptr);

    // An entry has no URL to fetch: asked to load again, it reports "complete" again.
    Outcomes entryOutcomes(*seenAtComplete);
    loadToTheEnd(*seenAtComplete, entryOutcomes);
    EXPECT_EQ(entryOutcomes.complete, 1);
    EXPECT_EQ(entryOutcomes.error, 0);
}

TEST_F(FileManagerTest, ACutArchiveFailsLikeAFailedDownload)
{
    auto whole = support::assets::ZipWriter().stored("a.txt", "abcdef").bytes();
    // The header takes 30 bytes, the name "a.txt" 5 and the bytes before the data 3, so the data
    // starts at 38 and a length of 36 ends just short of it. The download itself succeeds;
    // unpacking is what turns it into an error.
    whole.resize(36);
    dir.write("cut.zip", whole);
    auto zip = create("cut.zip");
    Outcomes outcomes(*zip);
    support::base::TraceLines quiet;
    loadToTheEnd(*zip, outcomes);
    EXPECT_EQ(outcomes.extracted, 0);
    EXPECT_EQ(outcomes.complete, 0);
    EXPECT_EQ(outcomes.error, 1);
}

TEST_F(FileManagerTest, AFileListEndsOnceWithCompleteOrError)
{
    dir.write("a.txt", "a");
    dir.write("b.txt", "b");
    auto infos = [&](std::vector<std::string> names) {
        std::vector<std::shared_ptr<IFileInfo>> list;
        for (auto& name : names) list.push_back(manager.createFileInfo(name));
        return list;
    };

    auto list = manager.createFilesFromFileInfoList(infos({"a.txt", "b.txt"}), true);
    EXPECT_FALSE(list->isLoaded());
    Outcomes outcomes(*list);
    list->load();
    ASSERT_TRUE(pumpUntil([&] { return outcomes.ended(); }));
    EXPECT_EQ(outcomes.complete, 1);
    EXPECT_TRUE(list->isLoaded());
    EXPECT_EQ(*list->getLoadedFile("b.txt")->contentAs<std::string>(), "b");

    auto loadedAlready = manager.createFilesFromFileInfoList(infos({"a.txt", "b.txt"}), true);
    // Both files are registered and loaded by now, so the list has nothing to wait for. Listeners
    // attached after load() would miss this "complete".
    Outcomes insideLoad(*loadedAlready);
    loadedAlready->load();
    EXPECT_EQ(insideLoad.complete, 1) << "sent inside load()";

    auto failing = manager.createFilesFromFileInfoList(infos({"c-missing.txt", "d.txt"}), true);
    // The file is written after the list was created, which works because creating a file does not
    // read the disk.
    dir.write("d.txt", "d");
    Outcomes failed(*failing);
    support::base::TraceLines quiet;
    failing->load();
    ASSERT_TRUE(pumpUntil([&] { return failed.ended(); }));
    support::net::pumpIdle();
    // One missing member fails the whole list, and the extra pumping shows that the other file's
    // result adds no second outcome.
    EXPECT_EQ(failed.error, 1);
    EXPECT_EQ(failed.complete, 0);
    EXPECT_FALSE(failing->isLoaded());
    EXPECT_EQ(failing->getLoadedFile("d.txt")->path(), "") << "every started file is unloaded";

    // A file that failed before cannot load again: the list reports at once instead of waiting for ever.
    auto retried = manager.createFilesFromFileInfoList(infos({"a.txt", "c-missing.txt"}), true);
    Outcomes retriedOutcomes(*retried);
    retried->load();
    EXPECT_EQ(retriedOutcomes.error, 1);

    std::vector<std::string> reports;
    core::common::logger::ErrorLog::callback = [&](const std::string& text) { reports.push_back(text); };
    EXPECT_EQ(list->getLoadedFile("nope.txt"), nullptr);
    core::common::logger::ErrorLog::callback = nullptr;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("file not founded", 0), 0u);

    list->unload();
    EXPECT_FALSE(list->isLoaded());
    EXPECT_TRUE(manager.getFile("a.txt")->isLoaded()) << "a cached list leaves its files loaded";
}

TEST(FileConstruction, RefusesWhatItCannotLoad)
{
    std::vector<std::string> reports;
    core::common::logger::ErrorLog::callback = [&](const std::string& text) {
        // Keeps the first line of a report, and the whole text where there is no line break.
        reports.push_back(text.substr(0, text.find('\n')));
    };
    EXPECT_THROW(FileBinary(nullptr), platform::base::Error);
    EXPECT_THROW(FileBinary(std::make_shared<FileInfo>("a.png")), platform::base::Error)
        << "an image is no binary file";
    // An empty name is reported but does not throw, whereas the image above throws without a
    // report. That is why three constructions leave two reports.
    FileBinary unnamed(std::make_shared<FileInfo>(""));
    core::common::logger::ErrorLog::callback = nullptr;
    EXPECT_EQ(reports, (std::vector<std::string>{"file == null", "name not found"}));
}
