/*
 * Sets up the surroundings of a gameplay controller and runs it on time that moves only when the
 * test says so. The constructor parses the dictionary, fills the context and subscribes to the
 * bus; then start() makes the controller and newGame() begins a game. From there a test acts
 * through hands() or answer() and lets time pass with advance() or settle(), while announcements
 * come back over the bus into locked, log, messages, ends and drags. The main Juggler is shared by
 * the whole process and purged here, so a second world would wipe the tweens of the first.
 */
#pragma once

#include "core/eventbus/EventBusProxy.h"
#include "core/localization/LocalizationManager.h"
#include "game/gameplay/controller/GamePlayController.h"
#include "game/gameplay/event/DialogClosedData.h"
#include "game/gameplay/event/GameplayEvent.h"
#include "game/gameplay/intellect/WordsDictionary.h"
#include "platform/animation/Juggler.h"
#include "setting/EventBusConstants.h"
#include "setting/GameConstants.h"
#include "setting/StorageItemKey.h"
#include "support/app/RecordingAnalyticManager.h"
#include "support/game/GameFiles.h"
#include "support/game/GameRulesWorld.h"
#include "support/game/GameTestEnvironment.h"
#include "support/game/GameplayFakeStorage.h"
#include "support/game/GameplayHands.h"
#include "support/game/GameplayViewFactory.h"
#include "support/sounds/FakeSoundManager.h"
#include "support/ui/UiFakeContext.h"
#include "utils/Random.h"

#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support::game {

// Everything a gameplay controller needs, headless on manual time: the real bus, the shipped
// English texts, fakes for the store, sound, analytics and views, and a log of what the
// controller announces.
class GameplayWorld {
public:
    using Controller = ::game::gameplay::controller::GamePlayController;

    using ViewFactoryMaker =
        std::function<std::shared_ptr<::game::gameplay::controller::IGameplayViewFactory>(GameplayWorld&)>;

    // Word lists as lines; empty lists mean the shipped ones. Without a maker the controller
    // drives the recording board view and the simulated rack view.
    GameplayWorld(std::uint64_t seed = 1, const std::vector<std::string>& userWords = {},
                  const std::vector<std::string>& opponentWords = {}, const ViewFactoryMaker& makeViews = {})
        : random(seed),
          dictionary(userWords.empty() ? support::game::readGameConfigFile("user_words.txt") : join(userWords, "\n"),
                     opponentWords.empty() && userWords.empty()
                         ? support::game::readGameConfigFile("opponent_words.txt")
                         : join(opponentWords, "\r\n"),
                     support::game::shippedSettings().bag().symbolsCost(), random)
    {
        // Tweens and delayed calls left by an earlier test would otherwise run on this world's
        // time.
        platform::animation::Juggler::main().purge();
        // Parsing may need timer ticks to finish, so time is driven until the dictionary reports
        // ready; the controller then starts with complete word lists.
        dictionary.parse();
        while (!dictionary.isParsed()) env.tick();
        loadTexts();
        context->add<::core::eventbus::IVelEventBus>(bus);
        context->add<::core::localization::ILocalizationManager>(texts);
        context->add<::core::sounds::soundManager::ISoundManager>(sound);
        context->add<::core::storage::IStorageManager>(storage);
        context->add<::core::analytic::IAnalyticManager>(analytics);
        // The maker runs when the bus, texts, sound, store and analytics are in the context, so it
        // may use them, but there is no controller yet. With a factory of its own, views creates
        // nothing: rack() and boardView() then have no view to return, and the test has to supply
        // its hands through setHands.
        context->add<::game::gameplay::controller::IGameplayViewFactory>(makeViews ? makeViews(*this) : views);
        // Subscribing before start() lets the log catch what the controller announces while it is
        // being built.
        listen();
    }
    ~GameplayWorld()
    {
        // The controller goes before the purge, so that anything it leaves in the Juggler while
        // being torn down is dropped too.
        controller.reset();
        platform::animation::Juggler::main().purge();
    }

    Controller& start()
    {
        // On a second call the new controller is built before the old one is destroyed, so for a
        // moment both exist on the same bus. _playedOne keeps its value, and newGame then resets
        // the new controller as well.
        controller = std::make_unique<Controller>(context, support::game::shippedSettings(), dictionary, random);
        return *controller;
    }
    // A new game as the screen flow starts one: every game after the first one, or after
    // declining the saved game, begins with a reset.
    void newGame(int difficulty)
    {
        // Needs start() first. _playedOne is raised only here, so a game the test initialized
        // directly on the controller does not count as played.
        if (controller->initedWithRestoreData() || _playedOne) controller->reset();
        _playedOne = true;
        controller->setDifficulty(difficulty);
        controller->initialize();
    }

    // Time passes for the timers and the tweens alike.
    void advance(int ms)
    {
        // Time moves in whole steps, so the amount is rounded up: advance(120) runs three steps,
        // 150 ms in all. In each step the timers run before the tweens.
        for (int t = 0; t < ms; t += STEP_MS) {
            env.tick(STEP_MS);
            // The Juggler counts in seconds: a step of 50 ms is 0.05.
            platform::animation::Juggler::main().advanceTime(STEP_MS / 1000.0);
        }
    }
    // Until the player may act again or the game is over; false when that never came.
    bool settle(int limitMs = 20000)
    {
        // The state is checked before each step, so no time passes when the buttons are already
        // unlocked. Nothing here empties ends: after a finished game settle returns at once until
        // the test clears it. The default limit of 20000 ms makes 400 steps.
        for (int t = 0; t < limitMs && locked && ends.empty(); t += STEP_MS) advance(STEP_MS);
        return !locked || !ends.empty();
    }

    // Drags the rack tile of that letter onto the cell.
    void place(const std::string& letter, int row, int column) { hands().place(letter, row, column); }
    GameplayHands& hands() { return _hands ? *_hands : _simulatedHands; }
    // The world owns the given hands; passing null goes back to the simulated ones.
    void setHands(std::unique_ptr<GameplayHands> hands) { _hands = std::move(hands); }
    platform::base::Point cellCentre(int row, int column) const
    {
        // The corner is in stage coordinates, and half the tile width is added on both axes, which
        // takes the cell as square and unscaled. With a width of 50, the corner (366, 480) gives
        // the centre (391, 505).
        const auto corner = controller->board().getSymbolGlobalCoordsAt(row, column);
        return {corner.x + views->tile / 2.0, corner.y + views->tile / 2.0};
    }
    void answer(bool positive)
    {
        // The world listens to this event too, so the log also gets "closed yes" or "closed no"
        // for the test's own answers.
        bus->dispatchBusEventWith(::game::gameplay::event::DialogClosedData::TYPE,
                                  ::game::gameplay::event::DialogClosedData{positive},
                                  setting::EventBusConstants::TOPIC_GUI);
    }
    std::optional<std::string> stored() const
    {
        // A stored value that is not a string counts as no saved game.
        const auto value = storage->loadData(setting::StorageItemKey::PROGRESS);
        return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    }
    void store(const std::string& text) { storage->saveData(setting::StorageItemKey::PROGRESS, text); }
    // The text a controller of its own saves at its start from this saved game, on a bus and
    // store of its own so that it does not touch this world.
    std::string restoredElsewhere(const std::string& text)
    {
        // The id is a static shared by all controllers, and the other one may change it, so it is
        // remembered here and put back at the end.
        const std::string gamePlay = setting::GameConstants::CURRENT_GAMEPLAY_ID;
        auto otherBus = std::make_shared<::core::eventbus::EventBusProxy>(nullptr, nullptr);
        auto otherStorage = std::make_shared<GameplayFakeStorage>();
        auto otherContext = std::make_shared<support::ui::UiFakeContext>();
        otherContext->add<::core::eventbus::IVelEventBus>(otherBus);
        // The texts and the dictionary are this world's own; the bus, store, sound, analytics,
        // views and random numbers are new ones.
        otherContext->add<::core::localization::ILocalizationManager>(texts);
        otherContext->add<::core::sounds::soundManager::ISoundManager>(
            std::make_shared<support::sounds::FakeSoundManager>());
        otherContext->add<::core::storage::IStorageManager>(otherStorage);
        otherContext->add<::core::analytic::IAnalyticManager>(
            std::make_shared<::support::app::RecordingAnalyticManager>());
        otherContext->add<::game::gameplay::controller::IGameplayViewFactory>(
            std::make_shared<GameplayViewFactory>(otherBus));
        // The text has to be in the store before the controller is built, because whether there is
        // a game to restore is asked right after construction.
        otherStorage->saveData(setting::StorageItemKey::PROGRESS, text);
        ::utils::Random otherRandom(0);
        {
            // The inner block destroys the controller before the id is put back and the store is
            // read, so nothing it does at its end comes after those steps.
            Controller other(otherContext, support::game::shippedSettings(), dictionary, otherRandom);
            if (other.initedWithRestoreData()) other.initialize();
        }
        setting::GameConstants::CURRENT_GAMEPLAY_ID = gamePlay;
        // When the text was not accepted, initialize is skipped and the result is whatever the
        // store holds by then, which can be the given text itself.
        const auto saved = otherStorage->loadData(setting::StorageItemKey::PROGRESS);
        return saved.is_string() ? saved.get<std::string>() : "";
    }
    // Every tile of the game is in a rack, in the fund or on the board.
    int tilesInPlay() const
    {
        // Without an opponent its share is 0. For example, 6 in the user's rack, 6 in the
        // opponent's, 80 in the fund and 8 on the board make 100.
        const auto& opponent = controller->opponent();
        return static_cast<int>(controller->bag().symbols().size()) + (opponent ? opponent->numSymbols() : 0) +
               controller->fundLength() + controller->board().numOccupiedCells();
    }
    std::string lastMessage() const { return messages.empty() ? "" : messages.back().text; }
    // Valid only after the controller has asked views for its rack; the same goes for boardView().
    GameplaySimulatedSymbolsBagView& rack() { return *views->bagView; }
    GameplayRecordingBoardView& boardView() { return *views->boardView; }

    static constexpr int STEP_MS = 50;

    // The order of the members matters: random must be built before the dictionary that is
    // constructed with it, and bus before the views that receive it. The controller comes after
    // everything it uses.
    support::game::GameTestEnvironment env;
    ::utils::Random random;
    ::game::gameplay::intellect::WordsDictionary dictionary;
    std::shared_ptr<::core::eventbus::EventBusProxy> bus =
        std::make_shared<::core::eventbus::EventBusProxy>(nullptr, nullptr);
    std::shared_ptr<::core::localization::LocalizationManager> texts =
        std::make_shared<::core::localization::LocalizationManager>(nullptr, "base/");
    std::shared_ptr<support::sounds::FakeSoundManager> sound = std::make_shared<support::sounds::FakeSoundManager>();
    std::shared_ptr<GameplayFakeStorage> storage = std::make_shared<GameplayFakeStorage>();
    std::shared_ptr<::support::app::RecordingAnalyticManager> analytics =
        std::make_shared<::support::app::RecordingAnalyticManager>();
    std::shared_ptr<GameplayViewFactory> views = std::make_shared<GameplayViewFactory>(bus);
    std::shared_ptr<support::ui::UiFakeContext> context = std::make_shared<support::ui::UiFakeContext>();
    std::unique_ptr<Controller> controller;

    // What the controller announced.
    bool locked = false;
    std::vector<std::string> log;
    std::vector<::game::gameplay::event::ShowMessageData> messages;
    std::vector<::game::gameplay::event::GameEndData> ends;
    std::vector<::game::gameplay::event::UserFinishedDragData> drags;

private:
    // The simulated rack view in the hand of the bot.
    class SimulatedHands : public GameplayHands {
    public:
        explicit SimulatedHands(GameplayWorld& world) : _world(world) {}
        void place(const std::string& letter, int row, int column) override
        {
            auto& rack = _world.rack();
            // The letter must be in a slot, since the result of slotOf is used unchecked as an
            // index. Of equal letters the leftmost is dragged.
            rack.startDrag(rack.slotOf(letter));
            const auto point = _world.cellCentre(row, column);
            rack.dropAt(point.x, point.y);
        }
        bool select(int slot) override
        {
            // True means only that the slot holds a tile; outside an exchange the rack ignores the
            // selection.
            if (!_world.rack().slot(slot)) return false;
            _world.rack().select(slot);
            return true;
        }
        void giveBlanks(const std::string& letter) override
        {
            auto& rack = _world.rack();
            // Goes over a rack of six slots, so the view must have at least that many. Each blank
            // is addressed by its id, and one being dragged at the moment keeps its "*".
            for (int slot = 0; slot < 6; ++slot)
                if (rack.slot(slot) && rack.slot(slot)->letter == "*")
                    rack.setValueToTileWithId(letter, rack.slot(slot)->id);
            rack.submitValuesForBlankTiles();
        }

    private:
        GameplayWorld& _world;
    };

    bool _playedOne = false;
    // Receives the world while that is still being constructed, which works because the
    // constructor only stores the reference.
    SimulatedHands _simulatedHands{*this};
    std::unique_ptr<GameplayHands> _hands;

    static std::string join(const std::vector<std::string>& lines, const std::string& separator)
    {
        // The user's list is joined with "\n" and the opponent's with "\r\n". When only user words
        // are given, the opponent's text is the join of an empty list, not the shipped file.
        return support::game::GameRulesWorld::join(lines, separator);
    }
    void loadTexts()
    {
        pugi::xml_document document;
        document.load_file(
            (std::string(TAVVIX_GAME_DIR) + "/assetsPlatformSpecific/data/locale/en-US/localization.xml").c_str());
        texts->addXMLLanguageData(document, "en-US");
        // The texts are added directly from the document, so the manager is marked as ready by
        // hand.
        texts->setInitialized(true);
    }
    void listen()
    {
        using ::game::gameplay::event::GameplayEvent;
        // Buttons, messages and the game end are listened for on the gameplay topic; turn scores,
        // difficulty and drags on the engine topic. A new listener has to name the topic its event
        // is sent on.
        const auto& gameplay = setting::EventBusConstants::TOPIC_GAMEPLAY;
        const auto& engine = setting::EventBusConstants::TOPIC_ENGINE;
        bus->addBusEventListener(
            GameplayEvent::LOCK_BUTTONS, [this](auto&) { locked = true, log.push_back("lock"); }, gameplay);
        bus->addBusEventListener(
            GameplayEvent::UNLOCK_BUTTONS, [this](auto&) { locked = false, log.push_back("unlock"); }, gameplay);
        bus->addBusEventListener(
            GameplayEvent::USER_STARTS_SUBMIT_VALID_WORD, [this](auto&) { log.push_back("submit starts"); }, gameplay);
        bus->addBusEventListener(
            GameplayEvent::SHOW_MESSAGE,
            [this](platform::events::Event& e) {
                // The data is copied out of the event so that the test can read it later, and it
                // must be stored before the log line, which takes the type from messages.back().
                messages.push_back(*e.data<::game::gameplay::event::ShowMessageData>());
                log.push_back("message " + messages.back().dialogType);
            },
            gameplay);
        bus->addBusEventListener(
            GameplayEvent::GAME_END,
            [this](platform::events::Event& e) {
                // A first entry here also makes settle stop waiting, even with the buttons still
                // locked.
                ends.push_back(*e.data<::game::gameplay::event::GameEndData>());
                log.push_back("end " + std::to_string(ends.back().reason));
            },
            gameplay);
        bus->addBusEventListener(
            GameplayEvent::USER_FINISHED_TURN,
            [this](platform::events::Event& e) {
                log.push_back("user turn " + std::to_string(e.data<::game::gameplay::event::TurnScoreData>()->score));
            },
            engine);
        bus->addBusEventListener(
            GameplayEvent::OPPONENT_FINISHED_TURN,
            [this](platform::events::Event& e) {
                log.push_back("opponent turn " +
                              std::to_string(e.data<::game::gameplay::event::TurnScoreData>()->score));
            },
            engine);
        bus->addBusEventListener(
            GameplayEvent::DIFFICULTY_SELECTED,
            [this](platform::events::Event& e) {
                log.push_back("difficulty " +
                              std::to_string(e.data<::game::gameplay::event::DifficultySelectedData>()->difficulty));
            },
            engine);
        bus->addBusEventListener(
            GameplayEvent::USER_FINISHED_DRAG,
            [this](platform::events::Event& e) {
                // Drags get no line in the log, so their order among the other announcements is
                // not recorded.
                drags.push_back(*e.data<::game::gameplay::event::UserFinishedDragData>());
            },
            engine);
        bus->addBusEventListener(
            ::game::gameplay::event::DialogClosedData::TYPE,
            [this](platform::events::Event& e) {
                log.push_back(std::string("closed ") +
                              (e.data<::game::gameplay::event::DialogClosedData>()->positive ? "yes" : "no"));
            },
            setting::EventBusConstants::TOPIC_GUI);
    }
};

}  // namespace support::game
