#pragma once

#include "core/analytic/AnalyticsException.h"

namespace trellan::exceptions {

// Misuse of the game-facing analytics manager: the client's error shape, its own type.
class AnalyticsException : public core::analytic::AnalyticsException {
public:
    using core::analytic::AnalyticsException::AnalyticsException;
};

}  // namespace trellan::exceptions
