/*
 * Turns runtime type information into readable class names, keeps them for the rest of the run,
 * and builds the default object text from them.
 */
#include "platform/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform::base {

namespace {

std::string demangle(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A name that cannot be demangled is used in its raw form.
    std::string name = status == 0 && text ? std::string(text.get()) : std::string(type.name());
#ifndef __clang__
    // Spelled as qualifiedName<T>() spells it under this compiler.
    for (auto at = name.find("(anonymous namespace)"); at != std::string::npos; at = name.find("(anonymous namespace)"))
        name.replace(at, 21, "{anonymous}");
#endif
    return name;
}

}  // namespace

const std::string& qualifiedNameOf(const std::type_info& type)
{
    // Pools look types up on every return; demangle each type once.
    static std::unordered_map<std::type_index, std::string> names;
    auto found = names.find(type);
    if (found == names.end()) found = names.emplace(type, demangle(type)).first;
    // The reference stays valid as more types are added, because an unordered_map does not move
    // its elements when it grows.
    return found->second;
}

std::string objectText(const std::type_info& type)
{
    const std::string& name = qualifiedNameOf(type);
    auto colons = name.rfind("::");
    // "core::fsm::Machine" gives "[object Machine]"; a name without "::" is used whole.
    return "[object " + (colons == std::string::npos ? name : name.substr(colons + 2)) + "]";
}

}  // namespace platform::base
