#pragma once

#include <string>

namespace platform::base {

// Where the program lives and where it may keep its files.
class Paths {
public:
    // The executable's path with percent escapes ("/opt/my%20games/tavvix"): the application's
    // location in the form the framework reads it.
    static std::string applicationLocation();
    // The executable's folder with a trailing "/", unescaped.
    static std::string basePath();
    // Tests and the headless driver point the program at another game tree; empty restores the default.
    static void setApplicationLocation(const std::string& executablePath);

    // The app storage folder, created owner-only (0700) when missing: the override, else
    // $TAVVIX_STORAGE_DIR, else $XDG_DATA_HOME/tavvix, else ~/.local/share/tavvix. No trailing "/".
    static std::string appStorageDirectory();
    // Whether the path is a folder this process may create files in (a read-only mount is not).
    static bool isWritableFolder(const std::string& path);
    static void setAppStorageDirectory(const std::string& path);  // empty restores the default

    // The folder that relative file loads resolve against, with a trailing "/": the override,
    // else the working directory's "" (relative stays relative). The program sets it to its
    // game tree so that it starts from any working directory.
    static const std::string& dataDirectory();
    static void setDataDirectory(const std::string& path);

    static std::string percentEncode(const std::string& path);
};

}  // namespace platform::base
