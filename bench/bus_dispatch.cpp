// Lightweight bus dispatch to ten listeners against a plain loop over the same ten callbacks.
#include "core/eventbus/EventBusProxy.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int LISTENERS = 10;
constexpr int DISPATCHES = 200000;
constexpr int RUNS = 21;

const std::string TYPE = "boardeventtype.tap_symbol_on_board";
const std::string TOPIC = "eventBus.topic.topic_engine";

volatile long sink = 0;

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

    platform::events::Event event(TYPE);
    auto rawLoop = [&] {
        for (const auto& callback : callbacks) callback(event);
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
    return 0;
}
