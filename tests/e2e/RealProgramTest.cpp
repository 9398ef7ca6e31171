/*
 * Starts the built game as a separate process and judges it from outside, by its exit status, its
 * stderr and the files it leaves behind. A test first prepares a temporary storage folder and,
 * where data files matter, a damaged copy of the game tree, then passes both to GameProcess
 * through gameEnvironment and the folder arguments. Tests that need a window run under their own
 * virtual display. Starts that should succeed are awaited by their start line and then terminated,
 * while starts that should fail are awaited until they exit with status 1.
 */
#include "platform/storage/LocalStore.h"
#include "setting/StorageItemKey.h"
#include "support/e2e/GameProcess.h"
#include "support/e2e/VirtualDisplay.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <vector>

using support::e2e::GameProcess;
using support::e2e::VirtualDisplay;
using support::storage::TempFolder;
namespace fs = std::filesystem;

namespace {

// A start under the sanitizer build on a busy machine takes seconds; a hang takes for ever.
constexpr std::chrono::seconds PATIENCE(90);
// Used both to write the progress before the runs and to read it back afterwards, so the two
// stores open the same data.
const std::string STORE = "velmora.tavvix";

// A snapshot of the folder, full path to whole content, for comparing before and after.
std::map<fs::path, std::string> filesIn(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Folders have no bytes to read, and opening a fifo could block the test.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// Settings shared by all the starts. SDL's dummy audio driver needs no sound card.
GameProcess::Environment gameEnvironment(const std::string& display, const fs::path& storage)
{
    // The sanitizer build's leak check stays off for the whole program: the system libraries SDL
    // loads and unloads leave blocks whose module is gone at exit, so no suppression can name them.
    // Our own code is leak-checked by the tests that run it in process.
    GameProcess::Environment environment = {{"SDL_AUDIODRIVER", "dummy"},
                                            {"TAVVIX_NO_DIALOGS", "1"},
                                            {"TAVVIX_STORAGE_DIR", storage.string()},
                                            {"ASAN_OPTIONS", "detect_leaks=0"}};
    // An empty name leaves DISPLAY out altogether, which is not the same as setting it to an empty
    // text.
    if (!display.empty()) environment["DISPLAY"] = display;
    return environment;
}

// The game tree with one file's bytes replaced.
void damagedCopy(const fs::path& game, const std::string& file, const std::string& text)
{
    // The whole tree is copied, so the damage stays in the test's own folder and the built game is
    // untouched.
    fs::copy(TAVVIX_GAME_DIR, game, fs::copy_options::recursive);
    // An empty text leaves an empty file. The temporary stream closes at the end of this
    // statement, so the bytes are written before the game starts.
    std::ofstream(game / file, std::ios::binary | std::ios::trunc) << text;
}

// stderr without the system libraries' own lines (no sound card, no runtime folder).
std::vector<std::string> gameLines(const std::string& stderrText)
{
    // Empty lines are kept and counted, so a test that expects one line also notices a stray blank
    // one.
    std::istringstream err(stderrText);
    std::vector<std::string> lines;
    for (std::string line; std::getline(err, line);)
        if (line.rfind("ALSA lib ", 0) != 0 && line.find("XDG_RUNTIME_DIR") == std::string::npos) lines.push_back(line);
    return lines;
}

}  // namespace

TEST(RealProgramTest, ASecondCopyExitsAndLeavesTheFirstCopysFilesAlone)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    TempFolder storage, firstOutputs, secondOutputs;
    const std::string saved = R"({"user":{"score":12}})";
    {
        // The block ends the store's life before the game opens the same folder.
        platform::storage::LocalStore earlier(STORE, "/", storage.path());
        earlier.set(setting::StorageItemKey::PROGRESS, saved);
        earlier.flush();
    }
    // Gives the log some content that a second copy would destroy if it began the file anew.
    std::ofstream(storage.path() / "tavvix.log") << "the first copy's log\n";

    auto environment = gameEnvironment(display.name(), storage.path());
    // Set in each test that waits for the start line.
    environment["TAVVIX_TRACE"] = "1";
    GameProcess first(environment, firstOutputs.path());
    ASSERT_TRUE(first.waitForOutput("--- Game is starting now ---", PATIENCE)) << first.stderrText();
    // Taken once the first copy is running, so the changes of its own start are not blamed on the
    // second.
    const auto before = filesIn(storage.path());

    GameProcess second(gameEnvironment(display.name(), storage.path()), secondOutputs.path());
    EXPECT_EQ(second.waitForExit(PATIENCE), 1);
    EXPECT_NE(second.stderrText().find("already running"), std::string::npos) << second.stderrText();
    const auto after = filesIn(storage.path());
    // Each earlier file must still exist and begin with its earlier bytes. The comparison by
    // prefix allows growth but catches a file that was cut short or rewritten.
    for (const auto& [file, bytes] : before) {
        ASSERT_TRUE(after.contains(file)) << file;
        EXPECT_EQ(after.at(file).substr(0, bytes.size()), bytes) << file;  // the first copy's log may grow
    }

    EXPECT_EQ(first.terminate(PATIENCE), 0) << first.stderrText();
    // Read after the first copy has ended, so this is what the folder really keeps after both
    // runs.
    EXPECT_EQ(platform::storage::LocalStore(STORE, "/", storage.path()).get(setting::StorageItemKey::PROGRESS), saved);
}

// One case has no display name at all, the other names a display that is not there; the message
// has to tell them apart.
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

// A damaged data file stops the start with its one line, exit status 1 and the program's own
// clean-up: no crash on the way out, and nothing more on stderr (a sanitizer report would be).
TEST(RealProgramTest, ADamagedLayoutOrLocaleEndsTheStartWithStatusOneAndOneLine)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    // Each case fails at a different depth: an empty layout does not parse, "<ui/>" parses but
    // lacks an element, and an empty locale file leaves no texts.
    const struct {
        std::string file, text, named;
    } cases[] = {
        {"assetsPlatformSpecific/config/gui/IntroPanel.xml", "", "IntroPanel.xml is not XML"},
        {"assetsPlatformSpecific/config/gui/Dialog.xml", "<ui/>", "Dialog.xml has no element 'back'"},
        {"assetsPlatformSpecific/data/locale/en-US/localization.xml", "", "en-US/localization.xml hold none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempFolder game, storage, outputs;
        damagedCopy(game.path(), c.file, c.text);
        // The last argument makes the process use the damaged tree.
        GameProcess process(gameEnvironment(display.name(), storage.path()), outputs.path(), game.path());
        EXPECT_EQ(process.waitForExit(PATIENCE), 1);
        const auto lines = gameLines(process.stderrText());
        // An assertion, because lines[0] below needs the line to exist.
        ASSERT_EQ(lines.size(), 1u) << process.stderrText();
        // rfind with position 0 can match only at the start, so a result of 0 means that the line
        // begins with this text.
        EXPECT_EQ(lines[0].rfind("FATAL ERROR start-up (game): ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
    }
}

// A report of the services is one line on stderr that names the file; its call stack goes to
// the log.
TEST(RealProgramTest, APictureThatDoesNotDecodeIsOneLineNamingItWithTheStackInTheLog)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    TempFolder game, storage, outputs;
    const std::string picture = "assetsPlatformSpecific/textures/1x/gameAtlas0.png";
    // The bytes begin with the PNG signature, so the file looks like a PNG, but no picture data
    // follows.
    damagedCopy(game.path(), picture, "\x89PNG\r\n\x1a\nnot a picture");
    GameProcess process(gameEnvironment(display.name(), storage.path()), outputs.path(), game.path());
    EXPECT_EQ(process.waitForExit(PATIENCE), 1);
    const auto lines = gameLines(process.stderrText());
    // One line for the report and one for the fatal error. The exact count also shows that the
    // call stack did not reach stderr.
    ASSERT_EQ(lines.size(), 2u) << process.stderrText();
    EXPECT_EQ(lines[0].rfind("ErrorLog: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("FATAL ERROR start-up (action): ", 0), 0u) << lines[1];
    for (const auto& line : lines) EXPECT_NE(line.find(picture), std::string::npos) << line;
    std::ifstream log(storage.path() / "tavvix.log");
    const std::string logText{std::istreambuf_iterator<char>(log), {}};
    EXPECT_NE(logText.find("\tat "), std::string::npos) << "the call stack is in the log";
}

namespace {

// The lines of the text that hold the piece.
int linesWith(const std::string& text, const std::string& piece)
{
    // Counts lines, not finds: a line that holds the piece twice still adds one, as each
    // comparison adds 0 or 1.
    int count = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) count += line.find(piece) != std::string::npos;
    return count;
}

}  // namespace

TEST(RealProgramTest, AFifoAsTheLogIsNotWaitedOnAndTheGamePlaysWithoutALog)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    TempFolder storage, outputs;
    const fs::path log = storage.path() / "tavvix.log";
    // Opening a fifo for writing normally blocks until a reader opens it, and here there is none.
    // A start that waited on it would never print its start line, and the wait below would run
    // out.
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);

    auto environment = gameEnvironment(display.name(), storage.path());
    environment["TAVVIX_TRACE"] = "1";
    GameProcess game(environment, outputs.path());
    ASSERT_TRUE(game.waitForOutput("--- Game is starting now ---", PATIENCE)) << game.stderrText();
    EXPECT_EQ(game.terminate(PATIENCE), 0) << game.stderrText();
    const std::string said = game.stderrText();
    // The path and the reason are each reported on a single line, so the problem is not repeated
    // at every log entry.
    EXPECT_EQ(linesWith(said, log.string()), 1) << said;
    EXPECT_EQ(linesWith(said, "not a regular file"), 1) << said;
    // The game must leave the fifo in place and not put a regular file there.
    EXPECT_TRUE(fs::is_fifo(log));
}

TEST(RealProgramTest, ALockFileThatCannotBeTakenInAWritableFolderRefusesTheStart)
{
    // Both obstacles hold even in a folder that can be written to: a folder cannot be opened as a
    // file for writing, and a file cannot be created through a link whose target folder does not
    // exist.
    const struct {
        const char* what;
        std::function<void(const fs::path& lock)> make;
    } cases[] = {
        {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
        {"a link into a missing folder", [](const fs::path& lock) { fs::create_symlink("missing/tavvix.lock", lock); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder storage, outputs;
        c.make(storage.path() / "tavvix.lock");
        // No display: the lock is taken before any window would open.
        GameProcess game(gameEnvironment("", storage.path()), outputs.path());
        EXPECT_EQ(game.waitForExit(PATIENCE), 1);
        const std::string said = game.stderrText();
        EXPECT_EQ(linesWith(said, "FATAL ERROR"), 1) << said;
        EXPECT_EQ(linesWith(said, (storage.path() / "tavvix.lock").string()), 1) << said;
        // With no display, a start that got past the lock would report the window instead, so a
        // count of 0 shows that the lock stopped it.
        EXPECT_EQ(linesWith(said, "cannot open a window"), 0) << said;
    }
}

TEST(RealProgramTest, AStorageFolderThatIsAFileSaysOnceThatProgressWillNotBeKeptAndTheGamePlays)
{
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    TempFolder outputs, around;
    // A plain file stands where the storage folder should be, so nothing can be created below that
    // path. It lies inside a temporary folder.
    const fs::path storage = around.path() / "tavvix";
    std::ofstream(storage) << "not a folder";

    auto environment = gameEnvironment(display.name(), storage);
    environment["TAVVIX_TRACE"] = "1";
    GameProcess game(environment, outputs.path());
    ASSERT_TRUE(game.waitForOutput("--- Game is starting now ---", PATIENCE)) << game.stderrText();
    EXPECT_EQ(game.terminate(PATIENCE), 0) << game.stderrText();
    const std::string said = game.stderrText();
    // Unlike a lock that cannot be taken, this costs only the saved progress: one notice, no fatal
    // line, and the game still reaches its start.
    EXPECT_EQ(linesWith(said, "Progress will not be kept: "), 1) << said;
    EXPECT_EQ(linesWith(said, storage.string()), 1) << said;
    EXPECT_EQ(linesWith(said, "FATAL"), 0) << said;
    // The file in the way must not be replaced by a folder.
    EXPECT_TRUE(fs::is_regular_file(storage));
}
