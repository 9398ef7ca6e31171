#include "core/common/logger/ErrorLog.h"

#include "platform/base/Error.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace core::common::logger {

namespace {
std::string callStack()
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
    std::string text;
    // Frame 0 is this function and frame 1 is add(); the report starts at its caller.
    for (int i = 2; names && i < count; ++i) text += std::string("\tat ") + names.get()[i] + "\n";
    return text;
}
}  // namespace

void ErrorLog::add(const std::string& message)
{
    if (debugMode) throw platform::base::Error(message);
    if (callback) callback(message + "\n" + callStack());
}

}  // namespace core::common::logger
