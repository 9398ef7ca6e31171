/*
 * Declares the bus that keeps a dispatcher per topic and runs hooks around it. Listener calls go
 * through a topic's channel, while interceptors and post-processors live in separate lists and can
 * be removed by token alone. All of them draw on the same token counter.
 */
#pragma once

#include "platform/eventbus/IEventBus.h"
#include "platform/eventbus/StringHash.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::eventbus {

// One dispatcher per topic; listeners added or removed during a dispatch take effect for the
// next one, as on any runtime dispatcher.
class EventBus : public virtual IEventBus {
public:
    using IEventBus::addEventListener;
    using IEventBus::hasEventListener;
    using IEventBus::removeEventListener;

    EventBus();
    ~EventBus() override;

    bool addListenerWithKey(const std::string& type, const ListenerKey& key, Callback callback,
                            const Topic& topic) override;
    void removeListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic) override;
    bool hasListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic) const override;

    ListenerToken addEventListener(const std::string& type, Callback callback, const Topic& topic = {}) override;
    // Needs the type and topic used when adding; the token under another topic matches nothing and
    // is ignored.
    void removeEventListener(const std::string& type, ListenerToken token, const Topic& topic = {}) override;
    bool hasEventListener(const std::string& type, const Topic& topic = {}) const override;

    bool dispatchEvent(Event& event, const Topic& topic = {}) override;
    bool dispatch(const std::string& type, const Topic& topic = {}) override;

    ListenerToken addInterceptor(const std::string& type, Interceptor interceptor, const Topic& topic = {}) override;
    void removeInterceptor(ListenerToken token) override;
    ListenerToken addPostProcessor(const std::string& type, PostProcessor postProcessor,
                                   const Topic& topic = {}) override;
    void removePostProcessor(ListenerToken token) override;

    // Without a topic this empties just the channel for no topic, not those of other topics.
    void removeAllListeners(const Topic& topic = {}) override;
    void removeAllInterceptors(const Topic& topic = {}) override;
    void clear() override;

private:
    class Channel;
    template <typename F>
    struct Hooks;

    Channel* channel(const Topic& topic) const;
    Channel& channelFor(const Topic& topic);

    // StringHash and equal_to<> are both transparent, which find() needs to take a string_view
    // without building a string.
    std::unordered_map<std::string, std::unique_ptr<Channel>, StringHash, std::equal_to<>> _channels;
    std::unique_ptr<Hooks<Interceptor>> _interceptors;
    std::unique_ptr<Hooks<PostProcessor>> _postProcessors;
    // Starts at 1 because 0 is the token in keys made from an owner and a method.
    ListenerToken _nextToken = 1;
};

}  // namespace platform::eventbus
