#include "support/e2e/GameProcess.h"
#include "support/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

using tests::e2e::GameProcess;
using tests::storage::TempFolder;
namespace fs = std::filesystem;

namespace {

// A start under the sanitizer build on a busy machine takes seconds; a hang takes for ever.
constexpr std::chrono::seconds PATIENCE(90);

GameProcess::Environment gameEnvironment(const std::string& display, const fs::path& storage)
{
    GameProcess::Environment environment = {
        {"SDL_AUDIODRIVER", "dummy"}, {"TAVVIX_NO_DIALOGS", "1"}, {"TAVVIX_STORAGE_DIR", storage.string()}};
    if (!display.empty()) environment["DISPLAY"] = display;
    return environment;
}

}  // namespace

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
