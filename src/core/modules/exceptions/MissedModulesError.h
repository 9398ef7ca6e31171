/*
 * Gives callers a separate type to catch, with ModuleError's constructors and no extra data.
 */
#pragma once

#include "core/modules/exceptions/ModuleError.h"

namespace core::modules::exceptions {

class MissedModulesError : public ModuleError {
public:
    using ModuleError::ModuleError;
};

}  // namespace core::modules::exceptions
