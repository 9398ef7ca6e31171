#pragma once

#include "platform/events/EventDispatcher.h"

namespace core::panels::transition {

// A show or hide animation; it reports its end by sending its finished event on itself.
class IPanelTransition : public platform::events::EventDispatcher {
public:
    virtual void start() = 0;
};

}  // namespace core::panels::transition
