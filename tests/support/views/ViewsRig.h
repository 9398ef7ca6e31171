#pragma once

#include "core/eventbus/EventBusProxy.h"
#include "core/ui/components/textfield/VelBitmapFont.h"
#include "core/ui/components/textfield/VelTextField.h"
#include "game/gameplay/bag/SymbolsBagEventType.h"
#include "game/gameplay/board/BoardEventType.h"
#include "game/gameplay/intellect/WordsDictionary.h"
#include "platform/animation/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "setting/AssetsHelper.h"
#include "setting/EventBusConstants.h"
#include "support/game/GameFiles.h"
#include "support/game/GameTestEnvironment.h"
#include "support/gameplay/GameplayFakeSoundManager.h"
#include "support/ui/UiFakeTextures.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support::views {

// Regions by name as an atlas serves them, with frame lists kept per prefix after their first
// request, as the texture service does.
class ViewsFakeTextures : public support::ui::UiFakeTextures {
public:
    TextureList& getTextures(const std::string& prefix, TextureList& result) override
    {
        ++frameRequests[prefix];
        if (const auto kept = _kept.find(prefix); kept != _kept.end()) return kept->second;
        const std::size_t before = result.size();
        for (const auto& [name, texture] : regions)
            if (name.starts_with(prefix)) result.push_back(texture);
        if (result.size() == before) return result;
        return _kept[prefix] = result;
    }

    std::map<std::string, int> frameRequests;

private:
    std::map<std::string, TextureList> _kept;
};

// A headless scene for the board, rack and keyboard views: manual time for timers, tweens and
// frame animations, a stage with a touch processor, 50 x 50 tile faces, glyphs and frames on
// plain textures, the ten bitmap fonts, a recording sound manager and the bus with a log of the
// engine topic's view events.
class ViewsRig {
public:
    static constexpr int TILE = 50;
    static constexpr int BLINK_FRAMES = 3;
    static constexpr int MULTIPLIER_FRAMES = 5;

    ViewsRig()
    {
        platform::animation::Juggler::main().purge();
        using setting::AssetsHelper;
        for (const auto* face :
             {&AssetsHelper::GRID_BAG_TILE, &AssetsHelper::GRID_TILE_GREEN, &AssetsHelper::GRID_TILE_BLUE,
              &AssetsHelper::GRID_TILE_RED, &AssetsHelper::GRID_BAG_BLANK_TILE_SELECTION_SMALL,
              &AssetsHelper::GRID_TILE_EMPTY_BACK})
            textures->add(*face, TILE, TILE);
        for (const std::string type : {"red", "blue"})
            for (int value : {2, 3}) {
                textures->add(AssetsHelper::getMultiplierTileAsset(type, value), TILE, TILE);
                for (int frame = 0; frame < MULTIPLIER_FRAMES; ++frame)
                    textures->add("animations/x" + std::to_string(value) + type + "_0" + std::to_string(frame), TILE,
                                  TILE);
            }
        for (int frame = 0; frame < BLINK_FRAMES; ++frame)
            textures->add("animations/blink_0" + std::to_string(frame), TILE, TILE);
        registerFonts();
        // The points of the letters the tests use.
        costs = std::make_unique<game::gameplay::intellect::WordsDictionary>(
            "aa", "aa", std::unordered_map<std::string, int>{{"a", 1}, {"b", 3}, {"e", 1}, {"k", 5}, {"q", 10}});
        listen();
    }
    ~ViewsRig()
    {
        platform::animation::Juggler::main().purge();
        for (const auto& face : FACES) core::ui::components::textfield::VelTextField::unregisterBitmapFont(face);
    }

    // Time passes in steps of 10 ms for the clock and for the animations alike.
    void advance(double seconds)
    {
        for (int step = 0, steps = int(std::lround(seconds * 100)); step < steps; ++step) {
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
        touch(platform::display::TouchPhase::Began, x, y, id);
        touch(platform::display::TouchPhase::Ended, x, y, id);
    }
    // The new entries since the last call.
    std::vector<std::string> newEvents() { return take(events, _eventsRead); }
    std::vector<std::string> newSounds() { return take(sound->played, _soundsRead); }

    game::testing::GameTestEnvironment env;
    std::shared_ptr<ViewsFakeTextures> textures = std::make_shared<ViewsFakeTextures>();
    std::shared_ptr<gameplay::testing::GameplayFakeSoundManager> sound =
        std::make_shared<gameplay::testing::GameplayFakeSoundManager>();
    std::shared_ptr<core::eventbus::EventBusProxy> bus =
        std::make_shared<core::eventbus::EventBusProxy>(nullptr, nullptr);
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(682, 1024);
    platform::display::TouchProcessor touches{*stage};
    std::unique_ptr<game::gameplay::intellect::WordsDictionary> costs;
    // "drop_symbol_outside_bag q", "exchange_complete", "uiEventScoreFlyComplete opponent", ...
    std::vector<std::string> events;
    int lastId = -1;  // of the tile the last rack event named

private:
    static inline const std::vector<std::string> FACES = {setting::AssetsHelper::FONT_BIG_WHITE,
                                                          setting::AssetsHelper::FONT_SMALL_WHITE,
                                                          setting::AssetsHelper::FONT_BIG_BLUE,
                                                          setting::AssetsHelper::FONT_SMALL_BLUE,
                                                          setting::AssetsHelper::FONT_BIG_WHITE_BOLD,
                                                          setting::AssetsHelper::FONT_BIG_YELLOW_BOLD,
                                                          setting::AssetsHelper::FONT_BIG_WHITE_BOLD_STROKE,
                                                          setting::AssetsHelper::FONT_BLUE_SMALL_BOLD_NUMBERS,
                                                          setting::AssetsHelper::FONT_LIGHT_BLUE_SMALL_BOLD_NUMBERS,
                                                          setting::AssetsHelper::FONT_RED_SMALL_BOLD_NUMBERS};

    static std::vector<std::string> take(const std::vector<std::string>& all, std::size_t& read)
    {
        std::vector<std::string> fresh(all.begin() + read, all.end());
        read = all.size();
        return fresh;
    }
    // Every face draws digits and letters as 10 x 12 glyphs advancing 11.
    void registerFonts()
    {
        std::string chars;
        std::vector<int> codes;
        for (int code = '0'; code <= '9'; ++code) codes.push_back(code);
        for (int code = 'A'; code <= 'Z'; ++code) codes.push_back(code);
        for (int code = 'a'; code <= 'z'; ++code) codes.push_back(code);
        for (int code : codes)
            chars += R"(<char id=")" + std::to_string(code) + R"(" xoffset="0" yoffset="0" xadvance="11"/>)";
        for (const auto& face : FACES) {
            for (int code : codes) textures->add("font/" + face + "_" + std::to_string(code), 10, 12);
            const std::string xml = R"(<font><info face=")" + face +
                                    R"(" size="20"/><common lineHeight="14" base="12"/><chars>)" + chars +
                                    "</chars></font>";
            core::ui::components::textfield::VelTextField::registerBitmapFont(
                std::make_shared<core::ui::components::textfield::VelBitmapFont>(textures.get(), "font/", xml), face);
        }
    }
    void listen()
    {
        using game::gameplay::bag::SymbolDropData;
        using game::gameplay::bag::SymbolsBagEventType;
        using game::gameplay::bag::SymbolSelectionData;
        const auto& engine = setting::EventBusConstants::TOPIC_ENGINE;
        const auto name = [](const std::string& type) { return type.substr(type.find('.') + 1); };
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
        bus->addBusEventListener(
            game::gameplay::board::BoardEventType::UI_EVENT_SCORE_FLY_COMPLETE,
            [this](platform::events::Event& e) {
                const bool opponent = e.data<game::gameplay::board::ScoreFlyCompleteData>()->opponent;
                events.push_back(e.type() + (opponent ? " opponent" : " player"));
            },
            engine);
    }

    std::size_t _eventsRead = 0;
    std::size_t _soundsRead = 0;
};

}  // namespace support::views
