#include "platform/runtime/CallbackFence.h"

#include "platform/runtime/Trace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform::runtime {

namespace {
std::string demangle(const char* name)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && plain ? plain.get() : name;
}
}  // namespace

std::string CallbackFence::describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return demangle(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return (type ? demangle(type->name()) : std::string("unknown")) + ": (no message)";
    }
}

void CallbackFence::report(std::exception_ptr error) { traceLine("Error :: " + describe(error)); }

}  // namespace platform::runtime
