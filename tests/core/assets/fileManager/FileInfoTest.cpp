/*
 * Checks how a file description derives its kind, extension and URL from a name. A table of names
 * and asked types goes through the constructor, and a second test calls addRootPath() on relative
 * and remote names. The name stays as given, while the URL starts equal to it and changes when a
 * root path is added.
 */
#include "core/assets/fileManager/FileInfo.h"

#include <gtest/gtest.h>

using core::assets::fileManager::FileInfo;

TEST(FileInfo, TakesTheKindFromTheSuffixBeforeAnyQuery)
{
    struct Case {
        std::string name;
        int askedType;
        int type;
        std::string extension;
    };
    // An asked type of 0 leaves the choice to the suffix, which is matched by case: "a.jpg" is an
    // image but "Button.PNG" is binary. The query is cut off first, so "get.php?file=a.png" gives
    // "php". An asked image or string type wins over the suffix, but the extension still comes
    // from the name. Asking for the zip type outright, or for the unknown 7, gives binary.
    const std::vector<Case> cases = {
        {"assets/config/settings.txt", 0, FileInfo::STRING_TYPE, "txt"},
        {"gui/IntroPanel.xml", 0, FileInfo::STRING_TYPE, "xml"},
        {"a.pex", 0, FileInfo::STRING_TYPE, "pex"},
        {"a.json", 0, FileInfo::STRING_TYPE, "json"},
        {"fonts/Face.fnt", 0, FileInfo::STRING_TYPE, "fnt"},
        {"textures/1/gameAtlas0.png", 0, FileInfo::IMAGE_TYPE, "png"},
        {"a.jpg", 0, FileInfo::IMAGE_TYPE, "jpg"},
        {"a.jpeg", 0, FileInfo::IMAGE_TYPE, "jpeg"},
        {"a.gif", 0, FileInfo::IMAGE_TYPE, "gif"},
        {"a.jxr", 0, FileInfo::IMAGE_TYPE, "jxr"},
        {"movie.alib", 0, FileInfo::IMAGE_TYPE, "alib"},
        {"http://host/pic.png?x=1", 0, FileInfo::IMAGE_TYPE, "png"},
        {"http://host/get.php?file=a.png", 0, FileInfo::BINARY_TYPE, "php"},
        {"Button.PNG", 0, FileInfo::BINARY_TYPE, "PNG"},
        {"sounds/Click.MP3", 0, FileInfo::BINARY_TYPE, "MP3"},
        {"sounds/click.wav", 0, FileInfo::BINARY_TYPE, "wav"},
        {"readme", 0, FileInfo::BINARY_TYPE, ""},
        {"data/pack.zip", 0, FileInfo::ZIP_TYPE, "zip"},
        {"data/pack.zip", FileInfo::ZIP_TYPE, FileInfo::BINARY_TYPE, "zip"},
        {"notes.txt", FileInfo::IMAGE_TYPE, FileInfo::IMAGE_TYPE, "txt"},
        {"picture.png", FileInfo::STRING_TYPE, FileInfo::STRING_TYPE, "png"},
        {"picture.png", 7, FileInfo::BINARY_TYPE, "png"},
    };
    for (const auto& c : cases) {
        const FileInfo info(c.name, c.askedType);
        EXPECT_EQ(info.type(), c.type) << c.name << " asked as " << c.askedType;
        EXPECT_EQ(info.extension(), c.extension) << c.name;
        EXPECT_EQ(info.name(), c.name);
        EXPECT_EQ(info.url(), c.name);
    }
}

TEST(FileInfo, TheRootPathPrefixesAllButHttpUrls)
{
    FileInfo relative("assets/config/settings.txt");
    relative.addRootPath("/game/");
    EXPECT_EQ(relative.url(), "/game/assets/config/settings.txt");
    EXPECT_EQ(relative.name(), "assets/config/settings.txt");
    // The prefix is joined as plain text with no separator handling, so a root path has to bring
    // its own trailing slash, and a second call leaves "//" in the middle.
    relative.addRootPath("/again/");
    EXPECT_EQ(relative.url(), "/again//game/assets/config/settings.txt") << "each call prefixes again";

    for (const char* url : {"http://host/a.png", "https://host/a.png"}) {
        FileInfo remote(url);
        remote.addRootPath("/game/");
        EXPECT_EQ(remote.url(), url);
    }
}
