#include "platform/storage/FolderLock.h"
#include "platform/storage/LocalStore.h"
#include "setting/StorageItemKey.h"
#include "support/e2e/GameProcess.h"
#include "support/e2e/VirtualDisplay.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using tests::e2e::GameProcess;
using tests::e2e::VirtualDisplay;
using tests::storage::TempFolder;
namespace fs = std::filesystem;

namespace {

// A start under the sanitizer build on a busy machine takes seconds; a hang takes for ever.
constexpr std::chrono::seconds PATIENCE(90);
const std::string STORE = "velmora.tavvix";

std::map<fs::path, std::string> filesIn(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

GameProcess::Environment gameEnvironment(const std::string& display, const fs::path& storage)
{
    GameProcess::Environment environment = {
        {"SDL_AUDIODRIVER", "dummy"}, {"TAVVIX_NO_DIALOGS", "1"}, {"TAVVIX_STORAGE_DIR", storage.string()}};
    if (!display.empty()) environment["DISPLAY"] = display;
    return environment;
}

}  // namespace

TEST(RealProgramTest, ASecondCopyExitsAndLeavesTheFirstCopysFilesAlone)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    TempFolder storage, outputs;
    const std::string saved = R"({"user":{"score":12}})";
    {
        platform::storage::LocalStore earlier(STORE, "/", storage.path());
        earlier.set(setting::StorageItemKey::PROGRESS, saved);
        earlier.flush();
    }
    std::ofstream(storage.path() / "tavvix.log") << "the first copy's log\n";

    // The first copy, as far as the folder can tell: a process that holds its lock until told.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t first = ::fork();
    if (first == 0) {
        ::close(release[1]);  // so that the test's close is the end of the pipe
        const auto lock = platform::storage::FolderLock::take(storage.path());
        const char held = lock ? '1' : '0';
        char done;
        if (::write(ready[1], &held, 1) != 1 || ::read(release[0], &done, 1) < 0) _exit(2);
        _exit(0);
    }
    ::close(release[0]);
    char held = '0';
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, '1');
    const auto before = filesIn(storage.path());

    GameProcess second(gameEnvironment(display.name(), storage.path()), outputs.path());
    EXPECT_EQ(second.waitForExit(PATIENCE), 1);
    EXPECT_NE(second.stderrText().find("already running"), std::string::npos) << second.stderrText();
    EXPECT_EQ(filesIn(storage.path()), before);

    ::close(release[1]);
    ::waitpid(first, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(RealProgramTest, WithNoDisplayTheProgramSaysItCannotOpenAWindow)
{
    const struct {
        std::string display;
        std::string named;
    } cases[] = {{"", "DISPLAY is not set"}, {":31987", ":31987"}};
    for (const auto& c : cases) {
        TempFolder storage, outputs;
        GameProcess game(gameEnvironment(c.display, storage.path()), outputs.path());
        EXPECT_EQ(game.waitForExit(PATIENCE), 1) << c.display;
        const std::string stderrText = game.stderrText();
        EXPECT_NE(stderrText.find("cannot open a window"), std::string::npos) << stderrText;
        EXPECT_NE(stderrText.find(c.named), std::string::npos) << stderrText;
    }
}
