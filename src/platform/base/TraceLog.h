#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace platform::base {

// The game's debug lines in a file of the storage folder, started afresh at each start and
// capped, so that a long session cannot fill the disk. Lines are buffered: tracing costs a
// write into memory, not a flush. With echo the lines go to stdout as well.
class TraceLog {
public:
    static constexpr const char* FILE_NAME = "tavvix.log";
    static constexpr long long DEFAULT_CAP_BYTES = 4 * 1024 * 1024;

    // Opens (and empties) folder/tavvix.log, owner-only, and makes it the trace sink. Null when the
    // file cannot be opened or is not a regular file (a FIFO is never waited on): then the traces
    // stay where they were, and stderr gets one line that says why, unless the folder itself
    // cannot be written.
    static std::unique_ptr<TraceLog> start(const std::string& folder, bool echo,
                                           long long capBytes = DEFAULT_CAP_BYTES);
    // Whether TAVVIX_TRACE=1 asks for the lines on stdout too.
    static bool echoAsked();
    ~TraceLog();  // flushes and gives the trace sink back

    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    const std::string& path() const { return _path; }
    void write(const std::string& line);
    void flush();

private:
    TraceLog(std::FILE* file, std::string path, bool echo, long long capBytes);

    std::FILE* _file;
    std::string _path;
    bool _echo;
    long long _capBytes;
    long long _written = 0;
    bool _capped = false;
};

}  // namespace platform::base
