#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::base {

// Local files as the program reads and writes them, never waiting on what is found in their
// place: they are opened without blocking, so a FIFO or a device costs nothing, and then used only
// when they are regular files. Reads stop at a cap, so a link to an endless device or a file that
// grew without bound cannot exhaust the memory.
class LocalFile {
public:
    // Far above the largest data file the game ships (an atlas picture of 1.4 MB).
    static constexpr std::size_t MAX_DATA_BYTES = std::size_t(32) << 20;

    enum class Outcome {
        Ok,       // read whole, or opened
        Missing,  // there is nothing at the path
        Refused,  // something is there, but not a regular file of at most the cap's size
        Failed,   // it could not be opened or read
    };
    // What was wrong, when not Ok: "it is not a regular file", "cannot open it: Permission denied".
    struct Result {
        Outcome outcome;
        std::string problem;
    };

    // Reads the whole file into bytes (std::string or std::vector<uint8_t>); a link is followed.
    template <class Bytes>
    static Result read(const std::string& path, std::size_t limit, Bytes& bytes);

    // Opens the file for writing, emptied and readable by the owner only (0600), creating it when
    // missing; -1, with the problem set, when it cannot be opened or is not a regular file.
    static int openForWriting(const std::string& path, Result& result);
};

extern template LocalFile::Result LocalFile::read(const std::string&, std::size_t, std::string&);
extern template LocalFile::Result LocalFile::read(const std::string&, std::size_t, std::vector<uint8_t>&);

}  // namespace platform::base
