/*
 * Routes events by topic and type. Each topic with listeners gets a dispatcher of its own, while
 * interceptors and post-processors sit in two flat lists shared by the topics and filtered at each
 * dispatch. A dispatch passes the interceptors, then the topic's dispatcher, then the
 * post-processors, and a refusing interceptor ends it at once. Tokens for listeners and hooks come
 * from one counter, so a number names a single registration.
 */
#include "platform/eventbus/EventBus.h"

#include <algorithm>

namespace platform::eventbus {

// The using lines make the dispatcher's protected keyed calls public, since the bus supplies its
// own keys.
class EventBus::Channel : public platform::events::EventDispatcher {
public:
    using EventDispatcher::add;
    using EventDispatcher::has;
    using EventDispatcher::remove;
};

// Interceptors or post-processors: few, so a flat list searched in order.
template <typename F>
struct EventBus::Hooks {
    struct Entry {
        ListenerToken token;
        std::string type;
        std::string topic;
        F function;
    };

    ListenerToken add(ListenerToken& nextToken, const std::string& type, const Topic& topic, F function)
    {
        auto token = nextToken++;
        // A topic arrives as a view of the caller's text, so the entry stores its own copy.
        entries.push_back(
            std::make_shared<Entry>(Entry{token, type, std::string(topicKey(topic)), std::move(function)}));
        return token;
    }
    void remove(ListenerToken token)
    {
        std::erase_if(entries, [&](const auto& entry) { return entry->token == token; });
    }
    void removeTopic(const Topic& topic)
    {
        std::erase_if(entries, [&](const auto& entry) { return entry->topic == topicKey(topic); });
    }
    // A copy, so that hooks may add or remove hooks while they run.
    std::vector<std::shared_ptr<Entry>> matching(const std::string& type, const Topic& topic) const
    {
        std::vector<std::shared_ptr<Entry>> found;
        for (const auto& entry : entries)
            if (entry->type == type && entry->topic == topicKey(topic)) found.push_back(entry);
        return found;
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

EventBus::EventBus()
    : _interceptors(std::make_unique<Hooks<Interceptor>>()), _postProcessors(std::make_unique<Hooks<PostProcessor>>())
{}

// Defaulted here, where Channel and Hooks are complete, because the unique_ptr members must be
// able to delete them.
EventBus::~EventBus() = default;

EventBus::Channel* EventBus::channel(const Topic& topic) const
{
    auto found = _channels.find(topicKey(topic));
    return found == _channels.end() ? nullptr : found->second.get();
}

EventBus::Channel& EventBus::channelFor(const Topic& topic)
{
    if (auto* existing = channel(topic)) return *existing;
    // Channels are never erased again, so a pointer to one holds for as long as the bus lives.
    auto& made = _channels[std::string(topicKey(topic))];
    made = std::make_unique<Channel>();
    return *made;
}

bool EventBus::addListenerWithKey(const std::string& type, const ListenerKey& key, Callback callback,
                                  const Topic& topic)
{
    auto& target = channelFor(topic);
    // The dispatcher would ignore a duplicate silently; asking first lets the caller know. The
    // first callback stays and the new one is dropped.
    if (target.has(type, key)) return false;
    target.add(type, key, std::move(callback));
    return true;
}

void EventBus::removeListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic)
{
    if (auto* target = channel(topic)) target->remove(type, key);
}

bool EventBus::hasListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic) const
{
    auto* target = channel(topic);
    return target && target->has(type, key);
}

ListenerToken EventBus::addEventListener(const std::string& type, Callback callback, const Topic& topic)
{
    auto token = _nextToken++;
    addListenerWithKey(type, ListenerKey::ofToken(token), std::move(callback), topic);
    return token;
}

void EventBus::removeEventListener(const std::string& type, ListenerToken token, const Topic& topic)
{
    removeListenerWithKey(type, ListenerKey::ofToken(token), topic);
}

bool EventBus::hasEventListener(const std::string& type, const Topic& topic) const
{
    auto* target = channel(topic);
    return target && target->hasEventListener(type);
}

bool EventBus::dispatchEvent(Event& event, const Topic& topic)
{
    // The matches are copied before the first one runs, so an interceptor removed by an earlier
    // one still gets this event.
    for (const auto& interceptor : _interceptors->matching(event.type(), topic))
        if (!interceptor->function(event)) return false;
    // Looked up after the interceptors, so a listener that one of them just added hears this
    // event.
    if (auto* target = channel(topic)) target->dispatchEvent(event);
    // Matched only now, so hooks added by listeners count. They run even if no listener exists or
    // one stopped propagation.
    for (const auto& postProcessor : _postProcessors->matching(event.type(), topic)) postProcessor->function(event);
    return true;
}

bool EventBus::dispatch(const std::string& type, const Topic& topic)
{
    Event event(type);
    return dispatchEvent(event, topic);
}

ListenerToken EventBus::addInterceptor(const std::string& type, Interceptor interceptor, const Topic& topic)
{
    return _interceptors->add(_nextToken, type, topic, std::move(interceptor));
}

void EventBus::removeInterceptor(ListenerToken token)
{
    _interceptors->remove(token);
}

ListenerToken EventBus::addPostProcessor(const std::string& type, PostProcessor postProcessor, const Topic& topic)
{
    return _postProcessors->add(_nextToken, type, topic, std::move(postProcessor));
}

void EventBus::removePostProcessor(ListenerToken token)
{
    _postProcessors->remove(token);
}

void EventBus::removeAllListeners(const Topic& topic)
{
    // Marks rather than frees: the channel may be dispatching right now.
    if (auto* target = channel(topic)) target->removeEventListeners();
}

void EventBus::removeAllInterceptors(const Topic& topic)
{
    _interceptors->removeTopic(topic);
}

void EventBus::clear()
{
    // Emptied channels stay in the map, as one may be dispatching. The token counter runs on too,
    // so a stale token cannot remove a later registration.
    for (auto& [_, target] : _channels) target->removeEventListeners();
    _interceptors->entries.clear();
    _postProcessors->entries.clear();
}

}  // namespace platform::eventbus
