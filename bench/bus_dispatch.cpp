// The lightweight bus against the least code that does its work. Two workloads:
// - single: one event type on one topic to ten listeners, against a plain loop over them;
// - mixed, as the game sends during a move: four event types on three topics, sent in turn,
//   each carrying its data, ten listeners spread over them; the plain side finds a vector of the
//   same callbacks per (type, topic) in a hash map and calls them with an event holding the data.
#include "core/eventbus/EventBusProxy.h"

#include <algorithm>
#include <any>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int LISTENERS = 10;
constexpr int DISPATCHES = 200000;
constexpr int RUNS = 21;

const std::string TYPE = "boardeventtype.tap_symbol_on_board";
const std::string TOPIC = "eventBus.topic.topic_engine";

volatile long sink = 0;

// What the board sends while a tile is dragged and dropped, with the listeners each has.
struct MixedEvent {
    std::string type;
    std::string topic;
    int listeners;
};
const std::array<MixedEvent, 4> MIXED = {{{"boardeventtype.tap_symbol_on_board", "eventBus.topic.topic_engine", 3},
                                          {"boardeventtype.symbol_moved", "eventBus.topic.topic_engine", 2},
                                          {"event.gameplay.update_score", "eventBus.topic.topic_gameplay", 3},
                                          {"event.sound.play", "eventBus.topic.topic_sound", 2}}};

template <typename F>
double nsPerCall(F&& body)
{
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < DISPATCHES; ++i) body();
    std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    return took.count() / DISPATCHES;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main()
{
    std::vector<std::function<void(platform::events::Event&)>> callbacks;
    for (int i = 0; i < LISTENERS; ++i)
        callbacks.push_back(
            [i](platform::events::Event& event) { sink = sink + i + static_cast<long>(event.bubbles()); });

    core::eventbus::EventBusProxy bus(nullptr, nullptr);
    for (const auto& callback : callbacks) bus.addBusEventListener(TYPE, callback, TOPIC);

    platform::events::Event single(TYPE);
    auto rawLoop = [&] {
        for (const auto& callback : callbacks) callback(single);
    };
    auto busDispatch = [&] { bus.dispatchBusEventWith(TYPE, {}, TOPIC); };

    // Alternate the two in every run, so that a busy machine weighs on both alike.
    std::vector<double> rawRuns, busRuns;
    for (int run = 0; run < RUNS; ++run) {
        rawRuns.push_back(nsPerCall(rawLoop));
        busRuns.push_back(nsPerCall(busDispatch));
    }
    double raw = median(rawRuns);
    double viaBus = median(busRuns);

    std::printf("bus_dispatch 10_listeners ns=%.1f raw_ns=%.1f ratio=%.2f\n", viaBus, raw, viaBus / raw);

    core::eventbus::EventBusProxy mixedBus(nullptr, nullptr);
    std::unordered_map<std::string, std::vector<std::function<void(platform::events::Event&)>>> plain;
    int next = 0;
    for (const MixedEvent& kind : MIXED)
        for (int i = 0; i < kind.listeners; ++i, ++next) {
            auto callback = [next](platform::events::Event& event) {
                sink = sink + next + static_cast<long>(std::any_cast<int>(event.data()));
            };
            mixedBus.addBusEventListener(kind.type, callback, kind.topic);
            plain[kind.type + '\n' + kind.topic].push_back(callback);
        }
    std::array<std::string, MIXED.size()> keys;
    for (std::size_t i = 0; i < MIXED.size(); ++i) keys[i] = MIXED[i].type + '\n' + MIXED[i].topic;
    int turn = 0;
    platform::events::Event event(MIXED[0].type);  // re-armed like the bus's pooled events
    auto mixedRaw = [&] {
        const std::size_t i = turn++ % MIXED.size();
        event.reset(MIXED[i].type, false, std::any(turn));
        for (const auto& callback : plain.find(keys[i])->second) callback(event);
    };
    auto mixedDispatch = [&] {
        const MixedEvent& kind = MIXED[turn++ % MIXED.size()];
        mixedBus.dispatchBusEventWith(kind.type, std::any(turn), kind.topic);
    };
    std::vector<double> mixedRawRuns, mixedBusRuns;
    for (int run = 0; run < RUNS; ++run) {
        mixedRawRuns.push_back(nsPerCall(mixedRaw));
        mixedBusRuns.push_back(nsPerCall(mixedDispatch));
    }
    const double mixedPlain = median(mixedRawRuns);
    const double mixedViaBus = median(mixedBusRuns);
    std::printf("bus_dispatch mixed ns=%.1f raw_ns=%.1f ratio=%.2f\n", mixedViaBus, mixedPlain,
                mixedViaBus / mixedPlain);
    return 0;
}
