/*
 * Works out where the executable lives and which folders hold the program's storage and data.
 * Overrides are kept in function-local strings that the setters write and the getters read at each
 * call, so a change counts from the next call on. Asking for the storage folder also creates it.
 */
#include "platform/base/Paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::base {

namespace fs = std::filesystem;

namespace {
std::string& locationOverride()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static std::string path;
    return path;
}

std::string& storageOverride()
{
    static std::string path;
    return path;
}

std::string& dataOverride()
{
    static std::string path;
    return path;
}

std::string executablePath()
{
    if (!locationOverride().empty()) return locationOverride();
    std::error_code error;
    // On Linux this link names the running executable. When it cannot be read the result is empty,
    // and basePath() is then empty too.
    auto path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string envDir(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and an empty one count the same, so callers need only test for empty.
    return value && *value ? value : "";
}

// The folder holds the player's identity and what they did: readable by the owner only. Missing
// parents are made as usual. A folder that cannot be made shows up as failed writes, which callers
// report.
void makeOwnerFolder(const std::string& dir)
{
    // For /a/b/c this makes /a/b with the default mode, then c alone with 0700. A folder that
    // already exists keeps its mode.
    std::error_code ignored;
    fs::create_directories(fs::path(dir).parent_path(), ignored);
    ::mkdir(dir.c_str(), 0700);
}

std::string homeDir()
{
    std::string home = envDir("HOME");
    // Without HOME, the account's passwd entry is asked; the result is empty when that has no
    // folder either.
    if (home.empty())
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) home = user->pw_dir;
    return home;
}
}  // namespace

std::string Paths::percentEncode(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes from 0x80 up give a valid index into hex; each byte of a UTF-8
    // character is escaped by itself.
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // A blank is 0x20, so its halves 2 and 0 give "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Paths::applicationLocation()
{
    return percentEncode(executablePath());
}

std::string Paths::basePath()
{
    const std::string path = executablePath();
    const auto slash = path.rfind('/');
    // The slash is kept: "/opt/game/tavvix" gives "/opt/game/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void Paths::setApplicationLocation(const std::string& executablePath)
{
    locationOverride() = executablePath;
}

std::string Paths::appStorageDirectory()
{
    std::string dir = storageOverride();
    if (dir.empty()) dir = envDir("TAVVIX_STORAGE_DIR");
    if (dir.empty()) {
        // A relative XDG_DATA_HOME is invalid and must be ignored.
        const std::string xdg = envDir("XDG_DATA_HOME");
        if (!xdg.empty() && xdg.front() == '/')
            dir = xdg + "/tavvix";
        else
            dir = homeDir() + "/.local/share/tavvix";
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    // Trailing slashes have to be gone by now: the parent of "/a/b/" is "/a/b", so the folder
    // itself would be made with the default mode before the 0700 mkdir.
    makeOwnerFolder(dir);
    return dir;
}

bool Paths::isWritableFolder(const std::string& path)
{
    // With an error code, a path that cannot be examined answers false instead of throwing.
    std::error_code error;
    return fs::is_directory(path, error) && ::access(path.c_str(), W_OK) == 0;
}

const std::string& Paths::dataDirectory()
{
    return dataOverride();
}

void Paths::setDataDirectory(const std::string& path)
{
    // Empty stays empty, since adding "/" would turn relative loads into loads from the root.
    dataOverride() = path.empty() || path.back() == '/' ? path : path + "/";
}

void Paths::setAppStorageDirectory(const std::string& path)
{
    storageOverride() = path;
}

}  // namespace platform::base
