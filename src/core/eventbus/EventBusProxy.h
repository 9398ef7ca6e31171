#pragma once

#include "core/IApplicationContext.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/eventbus/ListenerHolder.h"
#include "core/modules/ModuleParameters.h"
#include "core/poolmanager/IPoolManager.h"
#include "platform/eventbus/EventBus.h"
#include "platform/eventbus/StringHash.h"
#include "platform/events/EventPool.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace core::eventbus {

// Lightweight dispatch loops over the list as it was when the loop began and never moves a
// holder while any dispatch runs: removal only marks, and the outermost dispatch purges.
class EventBusProxy : public IVelEventBus, public platform::eventbus::EventBus {
public:
    using EventBus::addEventListener;
    using EventBus::hasEventListener;
    using EventBus::removeEventListener;

    // Without params the bus has no pool manager and gives nothing back to pools.
    EventBusProxy(const IApplicationContext* context, std::shared_ptr<modules::ModuleParameters> params);
    ~EventBusProxy() override;

    // The plain channel is the event-bus package's, with one rule added: a poolable event goes
    // back to its pool after its listeners, when pooling is on.
    bool dispatchEvent(Event& event, const Topic& topic = {}) override;

    // The lightweight channel.
    void addBusEventListenerWithKey(const std::string& type, const ListenerKey& key, BusCallback callback,
                                    const Topic& topic) override;
    void removeBusEventListenerWithKey(const std::string& type, const ListenerKey& key, const Topic& topic) override;
    void removeAllBusEventListeners() override;
    void dispatchBusEvent(Event& event, const Topic& topic = {}) override;
    void dispatchBusEventWith(const std::string& type, std::any data = {}, const Topic& topic = {}) override;

    // Takes out the holders marked removed; does nothing while a dispatch runs.
    void commitRemovingOfBusEventListeners();

    // The holders under the type and topic, those marked removed and not yet purged included.
    size_t busEventHolderCount(const std::string& type, const Topic& topic = {}) const;

private:
    // Holders by pointer, so that listeners added during a dispatch never move the one being called.
    using HolderList = std::vector<std::unique_ptr<ListenerHolder>>;
    using TopicMap = std::unordered_map<std::string, HolderList, platform::eventbus::StringHash, std::equal_to<>>;
    using Registry = std::unordered_map<std::string, TopicMap, platform::eventbus::StringHash, std::equal_to<>>;
    class DispatchDepth;

    HolderList* findList(std::string_view type, const Topic& topic) const;
    bool hasPendingPurge() const { return !_listenersToRemove.empty() || !_retiredRegistries.empty(); }

    platform::events::EventPool& _eventPool;
    std::shared_ptr<poolmanager::IPoolManager> _poolManager;
    std::shared_ptr<modules::ModuleParameters> _params;
    bool _prmUsePoolManager = false;
    std::unique_ptr<Registry> _busEventListeners;
    // The lists with holders marked removed since the last purge.
    std::unordered_set<HolderList*> _listenersToRemove;
    int _recursionsCounter = 0;
    // Registries dropped by removeAllBusEventListeners while a loop may still be on them.
    std::vector<std::unique_ptr<Registry>> _retiredRegistries;
    // Every list by its type and topic at once, so that a dispatch hashes once, as a flat map
    // would; the registry stays the owner. Lists never move, so only dropping the registry
    // makes an entry stale.
    struct ListKey {
        std::string type;
        std::string topic;
    };
    struct ListKeyView {
        std::string_view type;
        std::string_view topic;
    };
    struct ListKeyHash {
        using is_transparent = void;
        size_t operator()(ListKeyView key) const
        {
            const size_t type = std::hash<std::string_view>{}(key.type);
            return type ^
                   (std::hash<std::string_view>{}(key.topic) + 0x9e3779b97f4a7c15ull + (type << 6) + (type >> 2));
        }
        size_t operator()(const ListKey& key) const { return (*this)(ListKeyView{key.type, key.topic}); }
    };
    struct ListKeyEqual {
        using is_transparent = void;
        static ListKeyView view(const ListKey& key) { return {key.type, key.topic}; }
        static ListKeyView view(ListKeyView key) { return key; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            return view(a).type == view(b).type && view(a).topic == view(b).topic;
        }
    };
    std::unordered_map<ListKey, HolderList*, ListKeyHash, ListKeyEqual> _listByKey;
};

}  // namespace core::eventbus
