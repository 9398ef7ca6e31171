#pragma once

#include "core/game/BaseGame.h"

#include <functional>
#include <memory>

namespace core::analytic {
class IAnalyticManager;
}  // namespace core::analytic
namespace core::eventbus {
class IVelEventBus;
}  // namespace core::eventbus
namespace core::sounds::soundManager {
class ISoundManager;
}  // namespace core::sounds::soundManager
namespace core::storage {
class IStorageManager;
}  // namespace core::storage
namespace game::gameplay::controller {
class IGameplayController;
}  // namespace game::gameplay::controller
namespace game::gameplay::intellect {
class IWordsDictionary;
}  // namespace game::gameplay::intellect
namespace setting::config {
class GameSettings;
}  // namespace setting::config

namespace game {

// The game object: builds the gameplay controller and the screen flow, lays the background,
// restores the player's sound choice, and answers pause and resume. Throws std::runtime_error
// when the parameters lack the context, the settings or the dictionary.
class Game : public core::game::BaseGame {
public:
    // Builds the screen flow over the controller; the object it gives lives as long as the game.
    using ScreenFlowFactory = std::function<std::shared_ptr<void>(std::shared_ptr<core::IApplicationContext>,
                                                                  gameplay::controller::IGameplayController&)>;

    static inline const std::string GAME_SETTINGS = "ParseDictionaryAction.game_settings_instance";
    static inline const std::string WORDS_DICTIONARY = "ParseDictionaryAction.words_dictionary_instance";
    static inline const std::string LEVEL = "0";

    // Without a screen flow the game runs with no screens (tests of the shell).
    explicit Game(const core::modules::ModuleParameters& params, ScreenFlowFactory screenFlow = nullptr);
    ~Game() override;

    // Muted exactly when the stored value is the integer 1 or the text "1".
    static bool isMuted(const core::storage::IStorageManager* storage);

    void pause() override;
    void resume() override;
    void updateLogic(double dT) override;
    void render(double phase) override;

    gameplay::controller::IGameplayController& gameplay() const { return *_gameplay; }
    bool renderGateOpen() const { return !_pause; }

private:
    void applyStoredMute();

    std::shared_ptr<core::eventbus::IVelEventBus> _eventBus;
    std::shared_ptr<core::analytic::IAnalyticManager> _anm;
    std::shared_ptr<core::storage::IStorageManager> _storage;
    std::shared_ptr<core::sounds::soundManager::ISoundManager> _sm;
    std::shared_ptr<setting::config::GameSettings> _settings;
    std::shared_ptr<gameplay::intellect::IWordsDictionary> _dictionary;
    std::unique_ptr<gameplay::controller::IGameplayController> _gameplay;
    std::shared_ptr<void> _guiManager;
    bool _pause = false;
};

}  // namespace game
