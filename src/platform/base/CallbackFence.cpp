/*
 * Turns a caught exception into one trace line, rethrowing it to recover its type and message; the
 * pointer must hold an exception.
 */
#include "platform/base/CallbackFence.h"

#include "platform/base/Trace.h"
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <typeinfo>

namespace platform::base {

std::string CallbackFence::describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return qualifiedNameOf(typeid(e)) + ": " + e.what();
    } catch (...) {
        // A thrown int, say, has no what(), but the C++ ABI can still name its type inside this
        // handler.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return (type ? qualifiedNameOf(*type) : std::string("unknown")) + ": (no message)";
    }
}

void CallbackFence::report(std::exception_ptr error)
{
    traceLine("Error :: " + describe(error));
}

}  // namespace platform::base
