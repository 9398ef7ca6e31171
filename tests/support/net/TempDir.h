#pragma once

#include "support/storage/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace support::net {

// A temporary folder that tests write their files into.
class TempDir {
public:
    // The loaders take folders as text ending in "/".
    std::string path() const { return _folder.path().string() + "/"; }

    std::string write(const std::string& name, const std::string& text) const
    {
        return write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const auto file = _folder.path() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

private:
    support::storage::TempFolder _folder;
};

}  // namespace support::net
