/*
 * Checks that a folder lock has one holder at a time, against a second attempt in this process and
 * one in a forked child. Each test works in its own TempFolder and reads the answer from
 * FolderLock::take: a pointer means the lock was gained, null means somebody else holds it, and
 * StorageError means the lock file could not be made. The lock lasts as long as the returned
 * object.
 */
#include "platform/storage/FolderLock.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/StorageError.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using platform::storage::FolderLock;
using platform::storage::LocalStore;
using platform::storage::StorageError;
using support::storage::TempFolder;

namespace {

std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Whether another process could take the lock on the folder; its exit status carries the answer.
bool anotherProcessGetsTheLock(const std::filesystem::path& folder)
{
    const pid_t child = ::fork();
    // _exit ends the child at once, so no gtest teardown or exit handler runs twice. It also skips
    // the destructor of the taken lock, which therefore ends with the process.
    if (child == 0) _exit(FolderLock::take(folder) ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST(FolderLock, ASecondHolderIsRefusedWhileTheFirstKeepsItsRecord)
{
    TempFolder folder;
    auto first = FolderLock::take(folder.path());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->file(), folder.path() / FolderLock::FILE_NAME);
    LocalStore store("velmora.tavvix", "/", folder.path());
    store.set("saved", "game");
    store.flush();
    const auto record = bytesOf(store.file());

    EXPECT_EQ(FolderLock::take(folder.path()), nullptr);
    EXPECT_FALSE(anotherProcessGetsTheLock(folder.path()));
    EXPECT_EQ(bytesOf(store.file()), record);

    first.reset();
    EXPECT_TRUE(anotherProcessGetsTheLock(folder.path()));
    EXPECT_NE(FolderLock::take(folder.path()), nullptr);
}

TEST(FolderLock, ALockFileLeftByAnEndedHolderDoesNotStopTheNext)
{
    TempFolder folder;
    // Text from an earlier holder is in the file, but no process holds it, so both attempts below
    // must succeed.
    std::ofstream(folder.path() / FolderLock::FILE_NAME) << "12345";
    EXPECT_TRUE(anotherProcessGetsTheLock(folder.path()));
    EXPECT_NE(FolderLock::take(folder.path()), nullptr);
}

TEST(FolderLock, AFolderThatCannotHoldTheLockFileIsAnError)
{
    TempFolder folder;
    EXPECT_THROW(FolderLock::take(folder.path() / "missing"), StorageError);
}
