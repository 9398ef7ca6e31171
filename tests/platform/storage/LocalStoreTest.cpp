/*
 * Checks how a LocalStore keeps its keys in a JSON file: values are set in memory, flush writes
 * them out, and a new instance on the same folder reads them back. Most tests therefore flush in
 * one instance and judge the result through another or by listing the folder. The rest cover what
 * opening does with a record it cannot use, which is renamed with a .corrupt suffix, and with
 * leftovers of interrupted flushes. The helpers write raw bytes, list names and read permission
 * bits without going through the store.
 */
#include "platform/storage/LocalStore.h"
#include "platform/base/Paths.h"
#include "platform/storage/StorageError.h"
#include "support/base/TraceLines.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using platform::storage::FlushStatus;
using platform::storage::LocalStore;
using platform::storage::StorageError;
using platform::storage::StoreValue;
using support::base::TraceLines;
using support::storage::TempFolder;

namespace {

const std::string NAME = "velmora.tavvix";

// Directory iteration has no fixed order, so the names are sorted and can be compared with a
// literal list.
std::vector<std::string> filesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

unsigned mode(const std::filesystem::path& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type bits, so a regular file with owner-only access gives exactly
    // 0600.
    return info.st_mode & 0777;
}

}  // namespace

TEST(LocalStore, ANewInstanceReadsBackWhatAnEarlierOneFlushedWithItsTypes)
{
    TempFolder folder;
    {
        LocalStore store(NAME, "/", folder.path());
        store.set("text", "12");
        store.set("integer", 12);
        store.set("number", 0.5);
        store.set("flag", true);
        store.set("record", StoreValue{{"a", 1}});
        store.set("gone", "x");
        // Setting null removes the key instead of storing a null, which the contains check on the
        // new instance proves.
        store.set("gone", nullptr);
        EXPECT_EQ(store.flush(), FlushStatus::Flushed);
    }
    LocalStore again(NAME, "/", folder.path());
    EXPECT_TRUE(again.get("text").is_string());
    EXPECT_EQ(again.get("text"), "12");
    EXPECT_TRUE(again.get("integer").is_number_integer());
    EXPECT_EQ(again.get("integer"), 12);
    EXPECT_EQ(again.get("number"), 0.5);
    EXPECT_EQ(again.get("flag"), true);
    EXPECT_EQ(again.get("record"), (StoreValue{{"a", 1}}));
    EXPECT_TRUE(again.get("gone").is_null());
    EXPECT_FALSE(again.data().contains("gone"));
    // A key that was never set reads as null too, so get alone cannot tell a removed key from a
    // null one.
    EXPECT_TRUE(again.get("never").is_null());
}

TEST(LocalStore, TheFileIsOwnerOnlyAndNoTemporaryFileStays)
{
    TempFolder folder;
    LocalStore store(NAME, "/", folder.path() / "tavvix");
    store.set("k", 1);
    store.flush();
    // The second flush replaces a file that already exists, which must also leave no temporary
    // file and keep the mode.
    store.flush();
    EXPECT_EQ(filesIn(folder.path() / "tavvix"), std::vector<std::string>{NAME + ".json"});
    EXPECT_EQ(mode(store.file()), 0600u);
    EXPECT_EQ(mode(folder.path() / "tavvix"), 0700u);
}

TEST(LocalStore, RefusesNamesAndPathsThatAreNotPlainFileNames)
{
    TempFolder folder;
    // The explicit length 5 keeps the zero byte inside the last name; without it the string would
    // stop at "nul", which is a plain file name.
    for (const std::string& name :
         std::vector<std::string>{"", ".", "..", "a/b", "../escape", "line\nbreak", std::string("nul\0x", 5)})
        EXPECT_THROW(LocalStore(name, "/", folder.path()), StorageError) << name;
    for (const std::string path : {"/../up", "/a/../../b", "/./x"})
        EXPECT_THROW(LocalStore(NAME, path, folder.path()), StorageError) << path;
    // A refused constructor must not have created a folder or file before it threw.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{});
}

TEST(LocalStore, APathPutsTheStoreIntoASubfolder)
{
    TempFolder folder;
    LocalStore store(NAME, "/games/saved/", folder.path());
    // Nothing was set, yet the flush still has to create both subfolders and the file.
    store.flush();
    EXPECT_EQ(store.file(), folder.path() / "games" / "saved" / (NAME + ".json"));
    EXPECT_TRUE(std::filesystem::exists(store.file()));
}

TEST(LocalStore, AWriteThatFailsPartWayLeavesTheOldRecordAndNoTemporaryFile)
{
    TempFolder folder;
    {
        LocalStore store(NAME, "/", folder.path());
        store.set("progress", "old");
        store.flush();
    }
    // The disk fills up after the first few bytes.
    size_t written = 0;
    // Stands in for the system write. The first call writes at most 4 bytes and returns that short
    // count; the next call fails with ENOSPC. The store must therefore carry on after a short
    // write to meet the error at all.
    LocalStore failing(NAME, "/", folder.path(), [&written](int fd, const void* data, size_t size) -> ssize_t {
        if (written > 0) {
            errno = ENOSPC;
            return -1;
        }
        written = std::min<size_t>(size, 4);
        return ::write(fd, data, written);
    });
    failing.set("progress", "new");
    try {
        failing.flush();
        ADD_FAILURE() << "the flush did not fail";
    } catch (const StorageError& error) {
        // The message has to carry the system's text for errno, so errno must be read before
        // another call can change it.
        EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
    }
    EXPECT_EQ(written, 4u);

    // The 4 bytes went to a file other than the record, and that file is gone after the failure,
    // so the old value is still readable.
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{NAME + ".json"});
    EXPECT_EQ(LocalStore(NAME, "/", folder.path()).get("progress"), "old");
}

// Valid JSON objects nested levels deep.
std::string nested(int levels)
{
    // For example, nested(2) gives {"k":{"k":1}}, with as many closing braces as levels.
    std::string text;
    for (int i = 0; i < levels; ++i) text += "{\"k\":";
    text += "1";
    return text + std::string(levels, '}');
}

// Opens a store whose record is refused: it starts empty, keeps what it is given and logs one
// line, which is returned.
std::string openMovedAside(const TempFolder& folder)
{
    TraceLines trace;
    {
        LocalStore store(NAME, "/", folder.path());
        EXPECT_TRUE(store.data().empty());
        store.set("k", 1);
        store.flush();
    }
    // Reading back a good record must log nothing, so the count of lines below is still the one
    // from the first opening.
    EXPECT_EQ(LocalStore(NAME, "/", folder.path()).get("k"), 1);
    EXPECT_EQ(trace.lines.size(), 1u);
    return trace.lines.empty() ? "" : trace.lines[0];
}

TEST(LocalStore, AnUnreadableRecordIsMovedAsideAndTheStoreStartsEmptyButPersistent)
{
    // This is well-formed JSON: 2 << 20 = 2097152 letters with 8 bytes around them. Its size alone
    // is the reason to refuse it.
    const std::string tooLarge = "{\"k\":\"" + std::string(2 << 20, 'x') + "\"}";
    // Besides broken syntax, the list has an array instead of an object, an empty file, and
    // nesting of 65, one level more than the 64 that the next test accepts.
    for (const std::string& bytes :
         std::vector<std::string>{"{\"velmora.tavvix.progress.so\": \"{\\\"bo", "\x01\x02garbage", "[1, 2]", "",
                                  nested(100000), nested(65), tooLarge}) {
        TempFolder folder;
        writeFile(folder.path() / (NAME + ".json"), bytes);
        EXPECT_EQ(openMovedAside(folder).rfind("Warning :: ", 0), 0u);
        std::ifstream aside(folder.path() / (NAME + ".json.corrupt"), std::ios::binary);
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes; the message shows
        // the first 40 bytes at most.
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(aside), {}) == bytes) << bytes.substr(0, 40);
    }
}

TEST(LocalStore, ARecordAsDeepAsTheBoundStillLoads)
{
    TempFolder folder;
    writeFile(folder.path() / (NAME + ".json"), nested(64));
    EXPECT_TRUE(LocalStore(NAME, "/", folder.path()).data().contains("k"));
}

TEST(LocalStore, AFifoOrADeviceInPlaceOfTheRecordIsMovedAsideWithoutBlocking)
{
    using Make = std::function<void(const std::filesystem::path&)>;
    // Opening a fifo for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    const Make fifo = [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); };
    // /dev/zero never reaches an end, so reading it as a record would not finish. The link shows
    // that the type of the target counts, not that of the link.
    const Make zeroes = [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); };
    for (const Make& make : {fifo, zeroes}) {
        TempFolder folder;
        make(folder.path() / (NAME + ".json"));
        EXPECT_NE(openMovedAside(folder).find("not a regular file"), std::string::npos);
        // The odd entry itself was renamed, and the flush then wrote a regular file under the old
        // name.
        EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{NAME + ".json", NAME + ".json.corrupt"}));
    }
}

TEST(LocalStore, ALinkToARegularFileIsFollowed)
{
    TempFolder folder;
    writeFile(folder.path() / "elsewhere.json", "{\"k\": 1}");
    // The target is a regular file, so unlike the link to /dev/zero this one is read in place.
    std::filesystem::create_symlink(folder.path() / "elsewhere.json", folder.path() / (NAME + ".json"));
    EXPECT_EQ(LocalStore(NAME, "/", folder.path()).get("k"), 1);
}

TEST(LocalStore, OpeningRemovesTheTemporaryFilesOfInterruptedFlushesOnly)
{
    TempFolder folder;
    writeFile(folder.path() / (NAME + ".json"), "{\"k\": 1}");
    // These names come close to a temporary one but must stay: "corrupt" has seven letters,
    // "ab-1cd" has a hyphen among its six characters, and the last belongs to another store.
    const std::vector<std::string> kept = {NAME + ".json", NAME + ".json.corrupt", NAME + ".json.ab-1cd",
                                           "other.json.Ab12Cd"};
    for (const auto& name : kept)
        if (name != NAME + ".json") writeFile(folder.path() / name, "{}");
    // A temporary name is the record's name plus a dot and six letters or digits.
    for (const auto& name : {NAME + ".json.Ab12Cd", NAME + ".json.000000"}) writeFile(folder.path() / name, "{\"");
    EXPECT_EQ(LocalStore(NAME, "/", folder.path()).get("k"), 1);
    auto sorted = kept;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(filesIn(folder.path()), sorted);
}

TEST(LocalStore, ASecondBadRecordDoesNotOverwriteTheFirstOneKept)
{
    TempFolder folder;
    const auto file = folder.path() / (NAME + ".json");
    writeFile(file, "first");
    LocalStore(NAME, "/", folder.path());
    writeFile(file, "second");
    TraceLines quiet;
    LocalStore(NAME, "/", folder.path());
    // The second record gets the suffix -1 because .corrupt is taken. No new record appears, since
    // neither instance was flushed.
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{NAME + ".json.corrupt", NAME + ".json.corrupt-1"}));
}

TEST(LocalStore, ClearRemovesEveryKeyForGood)
{
    TempFolder folder;
    {
        LocalStore store(NAME, "/", folder.path());
        store.set("a", 1);
        store.set("b", "x");
        store.flush();
        // No flush follows, so clear has to remove the stored keys from the disk by itself.
        store.clear();
        EXPECT_TRUE(store.data().empty());
        store.clear();  // nothing on disk any more: still fine
    }
    EXPECT_TRUE(LocalStore(NAME, "/", folder.path()).data().empty());
}

TEST(LocalStore, OpensInTheAppStorageFolderByDefault)
{
    TempFolder folder;
    platform::base::Paths::setAppStorageDirectory(folder.path().string());
    LocalStore(NAME).flush();
    // The directory is static state that outlives this test, so it must stop pointing at the
    // temporary folder before that folder goes.
    platform::base::Paths::setAppStorageDirectory("");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / (NAME + ".json")));
}
