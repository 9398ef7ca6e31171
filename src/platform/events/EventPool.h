#pragma once

#include "platform/events/Event.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace platform::events {

// Reusable plain events, so that busy channels do not allocate one per dispatch.
// take() hands out an event set up as asked; giveBack() clears it (its data is released at once)
// and keeps it for the next take(). Listeners must not keep a pooled event.
class EventPool {
public:
    static EventPool& shared();

    std::unique_ptr<Event> take(const std::string& type, bool bubbles = false, std::any data = {});
    void giveBack(std::unique_ptr<Event> event);  // events of a subclass are just freed

    size_t size() const { return _free.size(); }

private:
    std::vector<std::unique_ptr<Event>> _free;
};

}  // namespace platform::events
