#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace support::net {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir()
    {
        static int serial = 0;
        _path = std::filesystem::temp_directory_path() /
                ("tavvix-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::create_directories(_path);
    }
    ~TempDir() { std::filesystem::remove_all(_path); }

    std::string path() const { return _path.string() + "/"; }

    std::string write(const std::string& name, const std::string& text) const
    {
        return write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        const auto file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }

private:
    std::filesystem::path _path;
};

}  // namespace support::net
