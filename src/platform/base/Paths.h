#pragma once

#include <string>

namespace platform::base {

// Where the program lives and where it may keep its files.
class Paths {
public:
    // The executable's path with percent escapes ("/opt/my%20games/tavvix"), as the runtime gave
    // the location of the app's main file.
    static std::string applicationLocation();
    // The executable's folder with a trailing "/", unescaped.
    static std::string basePath();
    // Tests and the headless driver point the program at another game tree; empty restores the default.
    static void setApplicationLocation(const std::string& executablePath);

    // The app storage folder, created when missing: the override, else $TAVVIX_STORAGE_DIR, else
    // $XDG_DATA_HOME/tavvix, else ~/.local/share/tavvix. No trailing "/".
    static std::string appStorageDirectory();
    static void setAppStorageDirectory(const std::string& path);  // empty restores the default

    static std::string percentEncode(const std::string& path);
};

}  // namespace platform::base
