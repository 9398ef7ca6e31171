/*
 * Opens the log through LocalFile, wraps it in a stream and registers the new object as the trace
 * sink, so that each traced line ends up in write(). Logging lasts as long as the returned object
 * lives. Once the cap is reached the file gets one closing note and no more lines, while the echo
 * to stdout goes on.
 */
#include "platform/base/TraceLog.h"

#include "platform/base/LocalFile.h"
#include "platform/base/Paths.h"
#include "platform/base/Trace.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace platform::base {

std::unique_ptr<TraceLog> TraceLog::start(const std::string& folder, bool echo, long long capBytes)
{
    const std::string path = folder + "/" + FILE_NAME;
    LocalFile::Result opened{};
    const int fd = LocalFile::openForWriting(path, opened);
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours
    // to close.
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        if (fd >= 0) {
            ::close(fd);
            // The open itself went well, so opened holds no problem text until it is set here.
            opened = {LocalFile::Outcome::Failed, "cannot open it as a stream"};
        }
        // A folder nothing can be written in is the store's to report.
        if (opened.outcome == LocalFile::Outcome::Refused || Paths::isWritableFolder(folder)) {
            std::fprintf(stderr, "No log is written this run: %s: %s\n", path.c_str(), opened.problem.c_str());
            std::fflush(stderr);
        }
        return nullptr;
    }
    std::unique_ptr<TraceLog> log(new TraceLog(file, path, echo, capBytes));
    // The sink keeps a bare pointer to the log, which is why the destructor has to remove it.
    setTraceSink([raw = log.get()](const std::string& line) { raw->write(line); });
    return log;
}

bool TraceLog::echoAsked()
{
    const char* value = std::getenv("TAVVIX_TRACE");
    return value && std::strcmp(value, "1") == 0;
}

TraceLog::TraceLog(std::FILE* file, std::string path, bool echo, long long capBytes)
    : _file(file), _path(std::move(path)), _echo(echo), _capBytes(capBytes)
{}

TraceLog::~TraceLog()
{
    // The sink goes first; a line traced after fclose would be written to a closed stream.
    setTraceSink({});
    std::fclose(_file);
}

void TraceLog::write(const std::string& line)
{
    if (_echo) {  // asked for to watch a run: each line shows at once
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (_capped) return;
    // The extra 1 is the line break.
    const long long size = static_cast<long long>(line.size()) + 1;
    // With a cap of 10, "hello" takes 6; a second one would make 12, so the note is written in its
    // place. The note is not counted, so the file can end slightly above the cap.
    if (_written + size > _capBytes) {
        static const char* const NOTE = "... the log is full; later lines are left out\n";
        std::fputs(NOTE, _file);
        std::fflush(_file);
        _capped = true;
        return;
    }
    std::fwrite(line.data(), 1, line.size(), _file);
    std::fputc('\n', _file);
    _written += size;
    // a report of a failure is on disk at once, should the program die right after it
    if (line.starts_with("Error") || line.starts_with("ERROR") || line.starts_with("FATAL")) std::fflush(_file);
}

void TraceLog::flush()
{
    std::fflush(_file);
}

}  // namespace platform::base
