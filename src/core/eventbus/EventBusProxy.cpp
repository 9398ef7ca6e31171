/*
 * Carries events over two channels: the plain one runs the base bus and then hands poolable events
 * back, while the lightweight one calls its own listeners in the order they were added. The
 * registry owns the listener lists by type and topic, and a flat index points into it for lookups.
 * Removing only marks a holder; a depth counter shared by nested dispatches puts off the erasing
 * until the outermost one ends, so listeners may add, remove and dispatch.
 */
#include "core/eventbus/EventBusProxy.h"

#include "core/eventbus/EventBusModule.h"
#include "core/poolmanager/IPoolable.h"

#include <algorithm>
#include <stdexcept>

namespace core::eventbus {

// Counts a lightweight dispatch in and out, also when a listener throws, and purges when the
// outermost one ends.
class EventBusProxy::DispatchDepth {
public:
    explicit DispatchDepth(EventBusProxy& bus) : _bus(bus) { ++_bus._recursionsCounter; }
    ~DispatchDepth()
    {
        // The decrement must come first, because the purge refuses to run while the counter is
        // above zero.
        if (--_bus._recursionsCounter == 0 && _bus.hasPendingPurge()) _bus.commitRemovingOfBusEventListeners();
    }

private:
    EventBusProxy& _bus;
};

EventBusProxy::EventBusProxy(const IApplicationContext* context, std::shared_ptr<modules::ModuleParameters> params)
    : _eventPool(platform::events::EventPool::shared()), _busEventListeners(std::make_unique<Registry>())
{
    if (!params) return;
    if (context) _poolManager = context->getRealization<poolmanager::IPoolManager>();
    _params = std::move(params);
    // Only the boolean true turns pooling on; the text "true" does not.
    _prmUsePoolManager = _params->getOr(EventBusModule::PARAM_USE_POOLMANAGER, false);
}

EventBusProxy::~EventBusProxy() = default;

bool EventBusProxy::dispatchEvent(Event& event, const Topic& topic)
{
    bool result = EventBus::dispatchEvent(event, topic);
    if (!_prmUsePoolManager || !_poolManager) return result;
    if (auto* poolable = dynamic_cast<poolmanager::IPoolable*>(&event)) {
        // The lock gives null for an event that no shared pointer owns, such as one on the stack.
        // The listeners have already run by then.
        auto owned = poolable->weak_from_this().lock();
        if (!owned) throw std::logic_error("A poolable event must come from its pool, held by a shared pointer");
        _poolManager->returnObject(owned);
    }
    return result;
}

EventBusProxy::HolderList* EventBusProxy::findList(std::string_view type, const Topic& topic) const
{
    auto topicText = platform::eventbus::topicKey(topic);
    // The key only borrows both texts, so a lookup builds no ListKey.
    const auto found = _listByKey.find(ListKeyView{type, topicText});
    return found == _listByKey.end() ? nullptr : found->second;
}

void EventBusProxy::addBusEventListenerWithKey(const std::string& type, const ListenerKey& key, BusCallback callback,
                                               const Topic& topic)
{
    auto& byTopic = (*_busEventListeners)[type];
    auto topicText = platform::eventbus::topicKey(topic);
    auto found = byTopic.find(topicText);
    if (found == byTopic.end()) {
        found = byTopic.emplace(std::string(topicText), HolderList()).first;
        // Lookups go through the index alone, so a list missing from it would never be dispatched
        // to.
        _listByKey.emplace(ListKey{type, std::string(topicText)}, &found->second);
    }
    auto& list = found->second;
    // A holder marked removed does not count: removing and adding again puts it at the end.
    if (std::any_of(list.begin(), list.end(),
                    [&](const auto& holder) { return holder->key == key && !holder->isRemoved; }))
        return;
    list.push_back(std::make_unique<ListenerHolder>(ListenerHolder{key, std::move(callback)}));
}

void EventBusProxy::removeBusEventListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic)
{
    auto* list = findList(type, topic);
    if (!list) return;
    for (auto& holder : *list)
        if (holder->key == key && !holder->isRemoved) {
            holder->isRemoved = true;
            // Outside a dispatch the holder stays in the list until the next dispatch ends or the
            // purge is called directly.
            _listenersToRemove.insert(list);
        }
}

void EventBusProxy::removeAllBusEventListeners()
{
    if (_recursionsCounter > 0) {
        // A running loop still points into the old registry, so it is kept until the purge.
        _retiredRegistries.push_back(std::move(_busEventListeners));
    } else {
        _listenersToRemove.clear();  // they all lie in the registry being dropped
    }
    _busEventListeners = std::make_unique<Registry>();
    // The entries point into the registry just replaced and must go with it.
    _listByKey.clear();
}

void EventBusProxy::dispatchBusEvent(Event& event, const Topic& topic)
{
    // Stands before the lookup, so that even a dispatch without listeners purges what earlier
    // removals left.
    DispatchDepth depth(*this);
    auto* list = findList(event.type(), topic);
    if (!list) return;
    // Holders added by this dispatch lie beyond n and wait for the next one.
    const size_t n = list->size();
    // Goes by index because a listener may grow the vector, which would invalidate iterators. With
    // three holders, if the first adds one and removes the second, the first and third are called,
    // and the purge then cuts four holders to three.
    for (size_t i = 0; i < n; ++i) {
        auto& holder = *(*list)[i];
        if (!holder.isRemoved) holder.callback(event);
    }
}

void EventBusProxy::dispatchBusEventWith(const std::string& type, std::any data, const Topic& topic)
{
    // The destructor returns the event to the pool also when a listener throws.
    struct GiveBack {
        platform::events::EventPool& pool;
        std::unique_ptr<platform::events::Event> event;
        ~GiveBack() { pool.giveBack(std::move(event)); }
    } pooled{_eventPool, _eventPool.take(type, false, std::move(data))};
    // The qualified name bypasses virtual dispatch, so an override in a derived class is not
    // called.
    EventBusProxy::dispatchBusEvent(*pooled.event, topic);
}

size_t EventBusProxy::busEventHolderCount(const std::string& type, const Topic& topic) const
{
    auto* list = findList(type, topic);
    return list ? list->size() : 0;
}

void EventBusProxy::commitRemovingOfBusEventListeners()
{
    if (_recursionsCounter > 0) return;  // a loop is still on these lists
    for (auto* list : _listenersToRemove) std::erase_if(*list, [](const auto& holder) { return holder->isRemoved; });
    _listenersToRemove.clear();
    // Freed last, since lists purged above may lie in a retired registry.
    _retiredRegistries.clear();
}

}  // namespace core::eventbus
