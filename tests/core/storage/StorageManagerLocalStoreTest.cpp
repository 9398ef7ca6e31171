/*
 * Runs StorageManagerLocalStore over two kinds of store: real LocalStore files in a temporary
 * folder, and a FakeLocalStore whose flush outcome the test chooses. The manager gets its store
 * through an opener function, so a test decides what is opened without touching the manager.
 * Whether a value was kept is judged by a second manager, a bare LocalStore or the fake itself,
 * because the first manager could answer from memory. The later tests follow what happens when
 * opening or saving fails: the run goes on with its values, and the player is told on stderr only
 * when the state changes.
 */
#include "core/storage/StorageManagerLocalStore.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/StorageError.h"
#include "support/base/TraceLines.h"
#include "support/storage/FakeLocalStore.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

using core::storage::StorageManagerLocalStore;
using core::storage::StorageValue;
using platform::storage::LocalStore;
using support::base::TraceLines;
using support::storage::FakeLocalStore;
using support::storage::TempFolder;

namespace {

const std::string STORE = "velmora.tavvix";
const std::string PROGRESS = "velmora.tavvix.progress.so";
const std::string SOUND_MUTE = "velmora.tavvix.sound_mute";

class StorageManagerTest : public ::testing::Test {
protected:
    // Builds a new LocalStore on each call, so two managers opened this way share nothing but the
    // files under path. The lambda copies path, so it doesn't depend on the argument staying
    // alive.
    StorageManagerLocalStore::Opener filesIn(const std::filesystem::path& path)
    {
        return [path](const std::string& name, const std::string& storePath) {
            return std::make_shared<LocalStore>(name, storePath, path);
        };
    }
    // Hands out the same fake whatever name and path are asked for. The test keeps its own pointer
    // to it and can change the answer or count flushes while the manager is using it.
    StorageManagerLocalStore::Opener the(std::shared_ptr<FakeLocalStore> store)
    {
        return [store](const std::string&, const std::string&) { return store; };
    }
    bool logged(const std::string& text) const { return log.contains(text); }

    // Both members exist before a test body builds its manager, so lines traced while a store is
    // being opened are captured too.
    TempFolder folder;
    TraceLines log;
};

}  // namespace

TEST_F(StorageManagerTest, ANewInstanceReadsBackWhatAnEarlierOneSaved)
{
    {
        StorageManagerLocalStore storage(STORE, "/", filesIn(folder.path()));
        storage.saveData(PROGRESS, "{\"board\":[]}");
        storage.saveData(SOUND_MUTE, 1);
        // The first manager is destroyed and out of scope before the second one opens the same
        // files, so the values can only have come through the folder.
        storage.destroy();
    }
    StorageManagerLocalStore again(STORE, "/", filesIn(folder.path()));
    EXPECT_EQ(again.loadData(PROGRESS), "{\"board\":[]}");
    EXPECT_EQ(again.loadData(SOUND_MUTE), 1);
    // Equality with 1 could also hold for 1.0, so the stored type is checked separately.
    EXPECT_TRUE(again.loadData(SOUND_MUTE).is_number_integer());
    EXPECT_TRUE(logged("4: Log :  Saving data successful"));
}

TEST_F(StorageManagerTest, NullIsNoneAndRemovesTheKeyForGood)
{
    StorageManagerLocalStore storage(STORE, "/", filesIn(folder.path()));
    EXPECT_TRUE(storage.loadData(PROGRESS).is_null());
    storage.saveData(PROGRESS, "saved");
    // Saving null is how a key is removed: there is no separate null entry to read back.
    storage.saveData(PROGRESS, nullptr);
    EXPECT_TRUE(storage.loadData(PROGRESS).is_null());
    // A new manager reads the file, which shows that the removal was written and not just made in
    // memory.
    EXPECT_TRUE(StorageManagerLocalStore(STORE, "/", filesIn(folder.path())).loadData(PROGRESS).is_null());
}

TEST_F(StorageManagerTest, LoadOrSetDefaultStoresOnlyWhenThereIsNothing)
{
    StorageManagerLocalStore storage(STORE, "/", filesIn(folder.path()));
    EXPECT_EQ(storage.loadOrSetDefaultData(SOUND_MUTE, 0), 0);
    // saveData was never called here, so the 0 in the file was put there by loadOrSetDefaultData.
    EXPECT_EQ(StorageManagerLocalStore(STORE, "/", filesIn(folder.path())).loadData(SOUND_MUTE), 0);

    auto store = std::make_shared<FakeLocalStore>();
    StorageManagerLocalStore fake(STORE, "/", the(store));
    // Zero, false and the empty string are values, not absence. If one of them were taken for
    // missing, the default 7 would come back instead.
    for (const StorageValue& kept : {StorageValue(0), StorageValue(false), StorageValue("")}) {
        fake.saveData("k", kept);
        // Counted after the save, so an unchanged count afterwards proves that finding a value
        // causes no write.
        const int flushes = store->flushes;
        EXPECT_EQ(fake.loadOrSetDefaultData("k", 7), kept);
        EXPECT_EQ(store->flushes, flushes) << kept;
    }
}

TEST_F(StorageManagerTest, ClearDataRemovesBothGameKeysAndPersists)
{
    {
        StorageManagerLocalStore storage(STORE, "/", filesIn(folder.path()));
        storage.saveData(PROGRESS, "saved");
        storage.saveData(SOUND_MUTE, 1);
        storage.clearData();
        EXPECT_TRUE(storage.loadData(PROGRESS).is_null());
        EXPECT_TRUE(storage.loadData(SOUND_MUTE).is_null());
    }
    // Reading through a new manager rules out a clear that emptied memory but left the file as it
    // was.
    StorageManagerLocalStore again(STORE, "/", filesIn(folder.path()));
    EXPECT_TRUE(again.loadData(PROGRESS).is_null());
    EXPECT_TRUE(again.loadData(SOUND_MUTE).is_null());
}

TEST_F(StorageManagerTest, AGarbageFileAtStartIsSetAsideAndTheStoreStillPersists)
{
    // The text stops inside a string, so it can't be parsed as JSON. The temporary stream closes
    // at the end of this statement, so the bytes are on disk before the manager opens the store.
    std::ofstream(folder.path() / (STORE + ".json")) << "{\"velmora.tavvix.progress.so\": \"{\\\"bo";
    {
        StorageManagerLocalStore storage(STORE, "/", filesIn(folder.path()));
        EXPECT_TRUE(storage.loadData(PROGRESS).is_null());
        storage.saveData(SOUND_MUTE, 1);
    }
    // The broken file is moved to another name rather than deleted, which frees the usual name for
    // the save that the next line reads back.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / (STORE + ".json.corrupt")));
    EXPECT_EQ(StorageManagerLocalStore(STORE, "/", filesIn(folder.path())).loadData(SOUND_MUTE), 1);
}

TEST_F(StorageManagerTest, AStoreThatCannotBeOpenedFallsBackToMemoryForTheRun)
{
    // A name that climbs out of the folder is not opened, and the manager is still usable: save,
    // load and clear all work from memory and leave the folder empty.
    StorageManagerLocalStore storage("../escape", "/", filesIn(folder.path()));
    EXPECT_TRUE(logged("kept in memory only"));
    storage.saveData(PROGRESS, "saved");
    EXPECT_EQ(storage.loadData(PROGRESS), "saved");
    storage.clearData();
    EXPECT_TRUE(storage.loadData(PROGRESS).is_null());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(StorageManagerTest, AFailingOpeningFlushKeepsWhatTheStoreHeld)
{
    auto store = std::make_shared<FakeLocalStore>();
    store->set(SOUND_MUTE, 1);
    // Has to be set before the manager is built, because its constructor already flushes the store
    // once.
    store->answer = FakeLocalStore::Answer::Throw;
    StorageManagerLocalStore storage(STORE, "/", the(store));
    EXPECT_TRUE(logged("kept in memory only"));
    // The 1 was put in the store before the manager existed, so falling back to memory must carry
    // over what the store held.
    EXPECT_EQ(storage.loadData(SOUND_MUTE), 1);
    storage.saveData(PROGRESS, "saved");
    EXPECT_FALSE(store->get(PROGRESS).is_string());  // the store is no longer used
}

TEST_F(StorageManagerTest, APendingOpeningFlushThatLaterFailsKeepsTheRunsValues)
{
    auto store = std::make_shared<FakeLocalStore>();
    store->answer = FakeLocalStore::Answer::Pending;
    StorageManagerLocalStore storage(STORE, "/", the(store));
    // The opening flush is still unanswered and this save gets a pending answer as well, which is
    // reported as a lack of space. The value must survive the failure that arrives afterwards.
    storage.saveData(PROGRESS, "saved before the answer");
    EXPECT_TRUE(logged("Warning! Not enough space to save data"));

    store->settlePending(false);
    EXPECT_TRUE(logged("kept in memory only"));
    EXPECT_EQ(storage.loadData(PROGRESS), "saved before the answer");
    // Counted once the failure has arrived. The next save is readable but leaves the count alone,
    // so it went to memory only.
    const int flushes = store->flushes;
    storage.saveData(SOUND_MUTE, 1);
    EXPECT_EQ(storage.loadData(SOUND_MUTE), 1);
    EXPECT_EQ(store->flushes, flushes);
    // The manager must also stop listening to a store it has given up.
    EXPECT_FALSE(store->hasEventListener(FakeLocalStore::NET_STATUS));
}

TEST_F(StorageManagerTest, APendingOpeningFlushThatSucceedsKeepsTheStore)
{
    auto store = std::make_shared<FakeLocalStore>();
    store->answer = FakeLocalStore::Answer::Pending;
    StorageManagerLocalStore storage(STORE, "/", the(store));
    store->settlePending(true);
    // Set after the opening flush is settled, so that the save below succeeds at once. The value
    // is then looked up in the fake itself, since a manager running from memory would return it
    // too.
    store->answer = FakeLocalStore::Answer::Flushed;
    storage.saveData(SOUND_MUTE, 0);
    EXPECT_EQ(store->get(SOUND_MUTE), 0);
    EXPECT_FALSE(logged("kept in memory only"));
}

TEST_F(StorageManagerTest, AFailedWriteIsLoggedAndTheValueStaysForTheRun)
{
    auto store = std::make_shared<FakeLocalStore>();
    StorageManagerLocalStore storage(STORE, "/", the(store));
    // Set after construction, so the opening flush succeeds and only the save fails. Unlike a
    // failed opening, this is logged as a save error.
    store->answer = FakeLocalStore::Answer::Throw;
    storage.saveData(PROGRESS, "saved");
    EXPECT_TRUE(logged("Error saving local store data."));
    EXPECT_EQ(storage.loadData(PROGRESS), "saved");
}

// The stderr lines among the text that hold the piece.
int linesWith(const std::string& text, const std::string& piece)
{
    int count = 0;
    std::istringstream lines(text);
    // The comparison adds 0 or 1, so a line that holds the piece twice still counts once.
    for (std::string line; std::getline(lines, line);) count += line.find(piece) != std::string::npos;
    return count;
}

TEST_F(StorageManagerTest, AStorageFolderThatCannotBeWrittenSaysOnceThatProgressWillNotBeKept)
{
    std::ofstream(folder.path() / "file") << "x";
    struct Case {
        const char* what;
        std::filesystem::path storage;
        const char* reason;
    };
    const std::vector<Case> cases = {{"a folder that is a file", folder.path() / "file", "is not a folder"},
                                     {"a parent that is a file", folder.path() / "file" / "tavvix", "Not a directory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Capturing starts before the manager is built, so a message from opening and one from
        // saving would both be counted. Two saves follow, yet just one line may appear.
        testing::internal::CaptureStderr();
        StorageManagerLocalStore storage(STORE, "/", filesIn(c.storage));
        storage.saveData(PROGRESS, "saved");
        storage.saveData(PROGRESS, "saved again");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // rfind with position 0 can only match at the start, so this tests the prefix.
        EXPECT_EQ(said.rfind("Progress will not be kept: ", 0), 0u) << said;
        EXPECT_EQ(linesWith(said, c.storage.string()), 1) << said;
        EXPECT_EQ(linesWith(said, c.reason), 1) << said;
        EXPECT_EQ(storage.loadData(PROGRESS), "saved again");  // the game plays on
    }
}

TEST_F(StorageManagerTest, FailedSavesSayOnceThatProgressIsNotSavedAndOnceThatItIsAgain)
{
    // A disk that fills up: each write stops after a few bytes while it is full.
    bool full = false;
    bool wrotePart = false;
    // While the disk is full, calls alternate: the first writes at most 4 bytes and reports them,
    // the next returns -1 with ENOSPC and resets wrotePart for the following attempt. The failure
    // therefore comes after some bytes were written, which is the case that could damage an
    // existing save.
    const auto write = [&](int fd, const void* data, size_t size) -> ssize_t {
        if (!full) return ::write(fd, data, size);
        if (!std::exchange(wrotePart, true)) return ::write(fd, data, std::min<size_t>(size, 4));
        wrotePart = false;
        errno = ENOSPC;
        return -1;
    };
    const auto opener = [&](const std::string& name, const std::string& storePath) {
        // The write function refers to full and wrotePart, so changing full affects a store that
        // is already open. They are declared before storage and so outlive it.
        return std::make_shared<LocalStore>(name, storePath, folder.path(), write);
    };
    // Opens the file afresh with ordinary writing, so it sees what was really saved and not the
    // manager's memory.
    const auto onDisk = [&] { return LocalStore(STORE, "/", folder.path()).get(PROGRESS); };

    testing::internal::CaptureStderr();
    StorageManagerLocalStore storage(STORE, "/", opener);
    storage.saveData(PROGRESS, "turn 1");
    full = true;
    storage.saveData(PROGRESS, "turn 2");
    storage.saveData(PROGRESS, "turn 3");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("Progress is not being saved: ", 0), 0u) << said;
    EXPECT_EQ(linesWith(said, "No space left on device"), 1) << said;
    // Turns 2 and 3 both failed partway, yet the last complete save is intact on disk while memory
    // has moved on to turn 3.
    EXPECT_EQ(onDisk(), "turn 1");
    EXPECT_EQ(storage.loadData(PROGRESS), "turn 3");

    testing::internal::CaptureStderr();
    full = false;
    storage.saveData(PROGRESS, "turn 4");
    storage.saveData(PROGRESS, "turn 5");
    full = true;
    // Turn 4 announced the recovery and turn 5 was silent. That recovery also makes a new failure
    // worth reporting, so turn 6 prints the second of the two expected lines.
    storage.saveData(PROGRESS, "turn 6");
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesWith(said, "Progress is being saved again"), 1) << said;
    EXPECT_EQ(linesWith(said, "Progress is not being saved: "), 1) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_EQ(onDisk(), "turn 5");
}

TEST_F(StorageManagerTest, NothingBreaksAfterDestroy)
{
    auto store = std::make_shared<FakeLocalStore>();
    StorageManagerLocalStore storage(STORE, "/", the(store));
    storage.destroy();
    // After destroy a save is dropped, not kept in memory, and clearData no longer reaches the
    // store, as the zero count of clears shows.
    storage.saveData(PROGRESS, "x");
    storage.clearData();
    EXPECT_TRUE(storage.loadData(PROGRESS).is_null());
    EXPECT_EQ(store->clears, 0);
}
