#pragma once

#include "core/analytic/AnalyticsException.h"

namespace core::analytic {

// A message that cannot be sent; index is its queue position.
class EventCorruptedException : public AnalyticsException {
public:
    explicit EventCorruptedException(const std::string& message, int index = 0)
        : AnalyticsException(message), _index(index)
    {}

    int index() const { return _index; }

private:
    int _index;
};

}  // namespace core::analytic
