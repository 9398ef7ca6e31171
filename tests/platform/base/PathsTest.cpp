/*
 * Checks how the storage folder and the program's folder are chosen. The inputs are environment
 * variables and overrides kept inside Paths, both shared by the whole process, so each test puts
 * back what it changes: variables through a scoped helper, overrides by setting them to an empty
 * string.
 */
#include "platform/base/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using platform::base::Paths;
namespace fs = std::filesystem;

namespace {

// Sets a variable, or unsets it when the value is null, and restores the earlier state on
// destruction. Nested uses unwind in reverse order.
class Env {
public:
    // Only the pointer to the name is kept, so it must outlive the object; the tests pass
    // literals.
    Env(const char* name, const char* value) : _name(name)
    {
        // The old value is copied before the change, because setenv may invalidate what getenv
        // returned.
        if (const char* old = std::getenv(name)) _old = old, _had = true;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Env() { _had ? setenv(_name, _old.c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::string _old;
    bool _had = false;
};

TEST(PathsTest, StorageFolderPrefersOverrideThenEnvThenXdgThenHome)
{
    const fs::path root = fs::path(TAVVIX_BINARY_DIR) / "paths-test";
    fs::remove_all(root);
    const std::string home = (root / "home").string(), xdg = (root / "xdg").string();
    Env homeEnv("HOME", home.c_str());
    Env xdgEnv("XDG_DATA_HOME", xdg.c_str());
    Env dirEnv("TAVVIX_STORAGE_DIR", nullptr);

    EXPECT_EQ(Paths::appStorageDirectory(), xdg + "/tavvix");
    EXPECT_TRUE(fs::is_directory(xdg + "/tavvix"));
    // It holds the player's identity and what they did: the owner's alone.
    EXPECT_EQ(fs::status(xdg + "/tavvix").permissions() & fs::perms::all, fs::perms::owner_all);
    {
        // A relative XDG path is passed over as if it were unset.
        Env relative("XDG_DATA_HOME", "relative/dir");
        EXPECT_EQ(Paths::appStorageDirectory(), home + "/.local/share/tavvix");
    }
    {
        Env unset("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(Paths::appStorageDirectory(), home + "/.local/share/tavvix");
    }
    const std::string chosen = (root / "chosen").string();
    // The trailing slash must not show up in the result.
    Env dir("TAVVIX_STORAGE_DIR", (chosen + "/").c_str());
    EXPECT_EQ(Paths::appStorageDirectory(), chosen);

    Paths::setAppStorageDirectory((root / "set").string());
    EXPECT_EQ(Paths::appStorageDirectory(), (root / "set").string());
    // Empty drops the override, and the environment variable counts again.
    Paths::setAppStorageDirectory("");
    EXPECT_EQ(Paths::appStorageDirectory(), chosen);
    fs::remove_all(root);
}

TEST(PathsTest, BasePathIsTheExecutablesFolder)
{
    const std::string base = Paths::basePath();
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(base.back(), '/');
    EXPECT_TRUE(fs::is_directory(base));

    Paths::setApplicationLocation("/opt/my games/tavvix");
    // The folder keeps its space and ends in a slash, while the location below is percent-encoded.
    EXPECT_EQ(Paths::basePath(), "/opt/my games/");
    EXPECT_EQ(Paths::applicationLocation(), "/opt/my%20games/tavvix");
    Paths::setApplicationLocation("");
    EXPECT_EQ(Paths::basePath(), base);
}

}  // namespace
