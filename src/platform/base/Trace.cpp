/*
 * Passes each trace line to the single sink held here, or to stdout while that sink is empty.
 */
#include "platform/base/Trace.h"

#include <cstdio>
#include <utility>

namespace platform::base {

namespace {
TraceSink& sink()
{
    static TraceSink current;
    return current;
}
}  // namespace

void traceLine(const std::string& line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

TraceSink setTraceSink(TraceSink next)
{
    // The old sink goes back to the caller, who can set it again later.
    return std::exchange(sink(), std::move(next));
}

}  // namespace platform::base
