/*
 * Works out a file's kind and extension from its name and keeps the URL it is fetched from. The
 * constructor settles the kind once; addRootPath may later change the URL but not the name, which
 * the file manager uses as its registry key.
 */
#include "core/assets/fileManager/FileInfo.h"

#include <array>
#include <utility>

namespace core::assets::fileManager {

namespace {
// Compared exactly: ".PNG" is no image.
int kindOfSuffix(const std::string& suffix)
{
    static const std::array<std::pair<const char*, int>, 12> kinds = {{
        {".alib", FileInfo::IMAGE_TYPE},
        {".png", FileInfo::IMAGE_TYPE},
        {".jpg", FileInfo::IMAGE_TYPE},
        {".jpeg", FileInfo::IMAGE_TYPE},
        {".jxr", FileInfo::IMAGE_TYPE},
        {".gif", FileInfo::IMAGE_TYPE},
        {".txt", FileInfo::STRING_TYPE},
        {".pex", FileInfo::STRING_TYPE},
        {".xml", FileInfo::STRING_TYPE},
        {".json", FileInfo::STRING_TYPE},
        {".fnt", FileInfo::STRING_TYPE},
        {".zip", FileInfo::ZIP_TYPE},
    }};
    // A suffix missing from the table falls through to binary, so unknown kinds still load as
    // bytes.
    for (const auto& [known, kind] : kinds)
        if (suffix == known) return kind;
    return FileInfo::BINARY_TYPE;
}
}  // namespace

// Members are initialised in declaration order, so _url copies _name after the argument has been
// moved into it.
FileInfo::FileInfo(std::string name, int type, bool useVersion)
    : _name(std::move(name)), _url(_name), _useVersion(useVersion)
{
    // The query is cut off first: "maps/a.png?x=1" gives the suffix ".png" and the extension
    // "png". A name without a point matches no known suffix, so it is binary with an empty
    // extension.
    const std::string beforeQuery = _name.substr(0, _name.find('?'));
    const auto point = beforeQuery.rfind('.');
    const std::string suffix = point == std::string::npos ? beforeQuery : beforeQuery.substr(point);
    if (point != std::string::npos) _extension = suffix.substr(1);

    if (type != UNDEFINED_TYPE)
        _type = type == IMAGE_TYPE || type == STRING_TYPE ? type : BINARY_TYPE;
    else
        _type = kindOfSuffix(suffix);
}

void FileInfo::addRootPath(const std::string& root)
{
    // A URL that begins with "http" is taken as absolute and left as it is; with the root
    // "assets/", "a.png" becomes "assets/a.png".
    if (_url.rfind("http", 0) != 0) _url = root + _url;
}

}  // namespace core::assets::fileManager
