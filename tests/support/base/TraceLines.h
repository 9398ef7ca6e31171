/*
 * Redirects the process-wide trace output into a list that tests can search. Lines caught here are
 * not passed on to the earlier sink, so nested collectors must end in reverse order.
 */
#pragma once

#include "platform/base/Trace.h"

#include <algorithm>
#include <string>
#include <vector>

namespace support::base {

// Collects trace lines while it lives, then gives the sink back.
class TraceLines {
public:
    TraceLines()
    {
        _previous = platform::base::setTraceSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~TraceLines() { platform::base::setTraceSink(_previous); }
    // The installed sink holds this object's address, so a copy would not receive lines.
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;

    bool contains(const std::string& text) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> lines;

private:
    platform::base::TraceSink _previous;
};

}  // namespace support::base
