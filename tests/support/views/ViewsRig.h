/*
 * Wires up the surroundings of a view and lets a test drive them by hand. The test puts views on
 * the stage, sends touches through the touch processor and moves time with advance(). Bus
 * listeners turn the views' events into short strings, and newEvents() and newSounds() hand out
 * the part of each log not read yet. Animations run on the shared main juggler, which is emptied
 * when a rig starts and when it ends, so one test's tweens do not run on in the next.
 */
#pragma once

#include "core/eventbus/EventBusProxy.h"
#include "game/gameplay/bag/SymbolsBagEventType.h"
#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/intellect/WordsDictionary.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "setting/EventBusConstants.h"
#include "support/game/GameTestEnvironment.h"
#include "support/sounds/FakeSoundManager.h"
#include "support/views/ViewsAssets.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace support::views {

// A headless scene for the board, rack and keyboard views: manual time for timers, tweens and
// frame animations, a stage with a touch processor, the views' pictures, a recording sound
// manager and the bus with a log of the engine topic's view events.
class ViewsRig {
public:
    ViewsRig()
    {
        platform::animation::Juggler::main().purge();
        // The points of the letters the tests use.
        costs = std::make_unique<::game::gameplay::intellect::WordsDictionary>(
            "aa", "aa", std::unordered_map<std::string, int>{{"a", 1}, {"b", 3}, {"e", 1}, {"k", 5}, {"q", 10}});
        listen();
    }
    // The body runs before the members are destroyed, so pending animations are dropped while the
    // stage and the textures still exist.
    ~ViewsRig() { platform::animation::Juggler::main().purge(); }

    // Time passes in steps of 10 ms for the clock and for the animations alike.
    void advance(double seconds)
    {
        // Rounding matters because 0.29 * 100 is slightly below 29 in a double, and a plain cast
        // would make 28 steps of it. Less than half a step, such as 0.004, passes no time.
        for (int step = 0, steps = int(std::lround(seconds * 100)); step < steps; ++step) {
            // The clock goes first, so whatever a timer sets up in this step is there when the
            // animations advance by the same 10 ms.
            env.tick(10);
            platform::animation::Juggler::main().advanceTime(0.01);
        }
    }
    void touch(platform::display::TouchPhase phase, double x, double y, int id = 0)
    {
        touches.process(id, phase, x, y);
    }
    void tap(double x, double y, int id = 0)
    {
        // No time passes between the two phases, nor between two taps unless the test calls
        // advance() in between.
        touch(platform::display::TouchPhase::Began, x, y, id);
        touch(platform::display::TouchPhase::Ended, x, y, id);
    }
    // The new entries since the last call.
    std::vector<std::string> newEvents() { return take(events, _eventsRead); }
    std::vector<std::string> newSounds() { return take(sound->played, _soundsRead); }

    support::game::GameTestEnvironment env;
    ViewsAssets assets;
    // Shares the store that assets has filled, so it must stay declared after assets. A region
    // added through either one is seen by both.
    std::shared_ptr<support::ui::UiFakeTextures> textures = assets.textures;
    std::shared_ptr<support::sounds::FakeSoundManager> sound = std::make_shared<support::sounds::FakeSoundManager>();
    std::shared_ptr<::core::eventbus::EventBusProxy> bus =
        std::make_shared<::core::eventbus::EventBusProxy>(nullptr, nullptr);
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(682, 1024);
    // Built from the stage object above, so the stage must be declared first.
    platform::display::TouchProcessor touches{*stage};
    std::unique_ptr<::game::gameplay::intellect::WordsDictionary> costs;
    // "drop_symbol_outside_bag q", "exchange_complete", "uiEventScoreFlyComplete opponent", ...
    std::vector<std::string> events;
    // Stays -1 until a tile event arrives. Events without a tile, such as exchange_complete, leave
    // it unchanged.
    int lastId = -1;  // of the tile the last rack event named

private:
    static std::vector<std::string> take(const std::vector<std::string>& all, std::size_t& read)
    {
        // read is a cursor into the log: with five entries and read at 3, the last two are
        // returned and read becomes 5. The log may only grow between calls, as a cursor beyond its
        // end would give an invalid range.
        std::vector<std::string> fresh(all.begin() + read, all.end());
        read = all.size();
        return fresh;
    }
    void listen()
    {
        using ::game::gameplay::bag::SymbolDropData;
        using ::game::gameplay::bag::SymbolsBagEventType;
        using ::game::gameplay::bag::SymbolSelectionData;
        const auto& engine = setting::EventBusConstants::TOPIC_ENGINE;
        // Keeps what follows the first dot. Without a dot find() gives npos, and npos + 1 wraps to
        // 0, so the whole type is kept.
        const auto name = [](const std::string& type) { return type.substr(type.find('.') + 1); };
        // The listeners outlive listen(), so they hold their own copy of the name helper. They
        // read the event's data without a null check, so a test that sends one of these types
        // itself must attach a SymbolDropData.
        for (const auto* type : {&SymbolsBagEventType::DROP_SYMBOL_OUTSIDE_BAG,
                                 &SymbolsBagEventType::DROP_SYMBOL_IN_BAG, &SymbolsBagEventType::PRESS_ON_BLANK_SYMBOL})
            bus->addBusEventListener(
                *type,
                [this, name](platform::events::Event& e) {
                    const auto* data = e.data<SymbolDropData>();
                    events.push_back(name(e.type()) + " " + data->symbol);
                    lastId = data->id;
                },
                engine);
        // Kept apart from the loop above because these types carry SymbolSelectionData, and data
        // has to be read as the type it was sent with.
        for (const auto* type :
             {&SymbolsBagEventType::SELECT_SYMBOL_TO_EXCHANGE, &SymbolsBagEventType::DESELECT_ALL_SYMBOLS_TO_EXCHANGE})
            bus->addBusEventListener(
                *type,
                [this, name](platform::events::Event& e) {
                    const auto* data = e.data<SymbolSelectionData>();
                    events.push_back(name(e.type()) + " " + data->symbol);
                    lastId = data->id;
                },
                engine);
        bus->addBusEventListener(
            SymbolsBagEventType::EXCHANGE_COMPLETE, [this, name](auto& e) { events.push_back(name(e.type())); },
            engine);
        // The type is logged whole here, and the side is added because the score of either player
        // ends with the same type.
        bus->addBusEventListener(
            ::game::gameplay::board::BoardEventType::UI_EVENT_SCORE_FLY_COMPLETE,
            [this](platform::events::Event& e) {
                const bool opponent = e.data<::game::gameplay::board::ScoreFlyCompleteData>()->opponent;
                events.push_back(e.type() + (opponent ? " opponent" : " player"));
            },
            engine);
    }

    std::size_t _eventsRead = 0;
    std::size_t _soundsRead = 0;
};

}  // namespace support::views
