#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace platform::base {

// The runtime's debug output: one line per call. Tests swap the sink to read the lines.
using TraceSink = std::function<void(const std::string&)>;

void traceLine(const std::string& line);
TraceSink setTraceSink(TraceSink sink);  // returns the previous sink; an empty sink restores stdout

// trace(a, b, c) writes the arguments joined by one blank.
template <typename... Args>
void trace(const Args&... args)
{
    std::ostringstream out;
    bool first = true;
    ((out << (first ? "" : " ") << args, first = false), ...);
    traceLine(out.str());
}

}  // namespace platform::base
