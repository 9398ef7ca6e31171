/*
 * Turns a caught exception into one trace line holding its type and message.
 */
#include "platform/runtime/CallbackFence.h"

#include "platform/runtime/Trace.h"
#include "platform/runtime/TypeName.h"

#include <cxxabi.h>

#include <typeinfo>

namespace platform::runtime {

std::string CallbackFence::describe(std::exception_ptr error)
{
    try {
        // Rethrowing gives access to the object behind the pointer, which must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return qualifiedNameOf(typeid(e)) + ": " + e.what();
    } catch (...) {
        // A thrown int, say, has no what(), so its type comes from the C++ ABI.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return (type ? qualifiedNameOf(*type) : std::string("unknown")) + ": (no message)";
    }
}

void CallbackFence::report(std::exception_ptr error)
{
    traceLine("Error :: " + describe(error));
}

}  // namespace platform::runtime
