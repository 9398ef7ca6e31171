#pragma once

#include "platform/events/Event.h"

#include <string>

namespace core::panels::events {

// A panel's life, sent on the panel and on the manager. "show" and "hide" are declared for
// listeners and never sent.
class PanelEvent : public platform::events::Event {
public:
    static inline const std::string OPEN = "open";
    static inline const std::string CLOSE = "close";
    static inline const std::string SHOW = "show";
    static inline const std::string HIDE = "hide";
    static inline const std::string CLOSE_ESC = "closeEsc";

    explicit PanelEvent(const std::string& type, std::string name = "", std::string topic = "")
        : Event(type), _name(std::move(name)), _topic(std::move(topic))
    {}

    const std::string& name() const { return _name; }
    const std::string& topic() const { return _topic; }

private:
    std::string _name;
    std::string _topic;
};

}  // namespace core::panels::events
