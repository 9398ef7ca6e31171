#pragma once

#include <string>
#include <typeinfo>

namespace platform::base {

// The qualified name of a dynamic type, the same text qualifiedName<T>() gives for T.
const std::string& qualifiedNameOf(const std::type_info& type);

// The runtime's default text form of an object: "[object ClassName]".
std::string objectText(const std::type_info& type);

template <typename T>
std::string objectText(const T& object)
{
    return objectText(typeid(object));
}

}  // namespace platform::base
