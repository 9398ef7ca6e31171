/*
 * Looks a file up in memory, then on disk, then among the built-in layouts, and remembers whatever
 * it finds.
 */
#include "support/screens/ScreenFiles.h"

#include "support/screens/ScreenStandInLayouts.h"

#include <fstream>
#include <sstream>

namespace support::screens {

std::shared_ptr<::core::assets::fileManager::IFile> ScreenFiles::getFile(const std::string& name) const
{
    if (const auto it = _files.find(name); it != _files.end()) return it->second;
    std::ifstream in(_gameDir + "/" + name, std::ios::binary);
    if (!in) {
        // A name found nowhere gives null and is not remembered, so a later call tries the disk
        // again.
        const auto standIn = standInLayout(name);
        return standIn ? _files[name] = std::make_shared<ScreenTextFile>(name, *standIn) : nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return _files[name] = std::make_shared<ScreenTextFile>(name, text.str());
}

}  // namespace support::screens
