#pragma once

#include <string>

namespace core::analytic {

// "Gender" of "UserGender"; sent by name.
enum class Gender { Male, Female };

inline std::string toString(Gender gender)
{
    return gender == Gender::Female ? "Female" : "Male";
}

}  // namespace core::analytic
