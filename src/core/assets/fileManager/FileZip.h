#pragma once

#include "core/assets/fileManager/FileBinary.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core::assets::fileManager {

// A zip archive: downloaded like a binary file, then read through its local file headers into
// one loaded binary file per entry with data, named by the archive's folder and the entry's name.
// Sends "extracted" and then "complete". An archive that is cut short or broken counts as a
// failed attempt, like a failed download.
class FileZip : public FileBinary {
public:
    static inline const std::string EXTRACTED = "extracted";
    // The most an archive may inflate to, so a small download cannot exhaust memory.
    static constexpr size_t MAX_INFLATED_SIZE = size_t{256} << 20;

    using Entries = std::map<std::string, std::shared_ptr<FileBinary>>;

    explicit FileZip(std::shared_ptr<IFileInfo> info);

    const Entries& files() const { return _files; }

    // The entries of an archive, each named addPath + its stored name. Entries named with ".."
    // or a leading "/" are refused and left out. Throws ZipFormatError for a cut or broken archive.
    static Entries unZipFile(const std::vector<uint8_t>& bytes, const std::string& addPath = {},
                             size_t maxInflated = MAX_INFLATED_SIZE);

protected:
    void onLoaded(platform::net::UrlLoader& loader) override;

private:
    std::string _addPath;
    Entries _files;
};

}  // namespace core::assets::fileManager
