/*
 * Wires the game together from its parameters: services from the context may be null and are
 * checked before use, while the settings and the dictionary must be there. The constructor applies
 * the stored mute, builds the controller and then the screen flow over it. Each logic step and
 * frame goes to the base class first and to the controller second. A pause silences both sound
 * types and stops drawing; a resume brings back the stored choice.
 */
#include "game/Game.h"

#include "core/IApplicationContext.h"
#include "core/analytic/IAnalyticManager.h"
#include "core/app/Application.h"
#include "core/assets/textureManager/ITextureManager.h"
#include "core/eventbus/IVelEventBus.h"
#include "core/sounds/soundManager/ISoundManager.h"
#include "core/sounds/soundManager/SoundDefines.h"
#include "core/storage/IStorageManager.h"
#include "game/gameplay/controller/GamePlayController.h"
#include "game/gameplay/intellect/IWordsDictionary.h"
#include "setting/GameConstants.h"
#include "setting/StorageItemKey.h"
#include "setting/config/GameSettings.h"

#include <stdexcept>

namespace game {

using core::sounds::soundManager::SoundDefines;

namespace {
// Fails alike for a missing key and for a stored null pointer, so the constructor may dereference
// what it gets.
template <typename T>
std::shared_ptr<T> required(const core::modules::ModuleParameters& params, const std::string& key)
{
    const auto* value = params.get<std::shared_ptr<T>>(key);
    if (!value || !*value) throw std::runtime_error("the game parameters lack " + key);
    return *value;
}
}  // namespace

Game::Game(const core::modules::ModuleParameters& params, ScreenFlowFactory screenFlow) : BaseGame(params)
{
    if (!_context) throw std::runtime_error("the game parameters lack " + GAME_PARAM_APPCONTEXT);
    _eventBus = _context->getRealization<core::eventbus::IVelEventBus>();
    _anm = _context->getRealization<core::analytic::IAnalyticManager>();
    _storage = _context->getRealization<core::storage::IStorageManager>();
    _sm = _context->getRealization<core::sounds::soundManager::ISoundManager>();
    _settings = required<setting::config::GameSettings>(params, GAME_SETTINGS);
    _dictionary = required<gameplay::intellect::IWordsDictionary>(params, WORDS_DICTIONARY);
    applyStoredMute();

    _gameplay = std::make_unique<gameplay::controller::GamePlayController>(_context, *_settings, *_dictionary);
    // The factory takes a reference to the controller, so the controller must exist first.
    // _guiManager is declared after _gameplay and is therefore released before it.
    if (screenFlow) _guiManager = screenFlow(_context, *_gameplay);

    const auto& view = core::app::Application::view();
    if (auto tm = _context->getRealization<core::assets::textureManager::ITextureManager>(); tm && view)
        view->fillBackWith(tm->getTextureInAtlas("grid/BG_tile"), tm->getTextureInAtlas("grid/mask"));
}

// Defined here because deleting through the unique_ptr needs the full controller type, which the
// header only forward-declares.
Game::~Game() = default;

bool Game::isMuted(const core::storage::IStorageManager* storage)
{
    if (!storage) return false;
    const auto value = storage->loadData(setting::StorageItemKey::SOUND_MUTE);
    // Other kinds of value fall through to unmuted, a boolean true or a float 1.0 included.
    if (value.is_number_integer()) return value.get<int64_t>() == 1;
    if (value.is_string()) return value.get<std::string>() == "1";
    return false;
}

void Game::applyStoredMute()
{
    if (!_sm) return;
    // Without storage this is false, so both types are explicitly unmuted.
    const bool muted = isMuted(_storage.get());
    _sm->muteSoundType(SoundDefines::TYPE_SFX, muted);
    _sm->muteSoundType(SoundDefines::TYPE_MUSIC, muted);
}

// Analytics hears of a pause or a resume only inside a game play: before the first and after an
// end the id is empty.
void Game::pause()
{
    const std::string& id = setting::GameConstants::CURRENT_GAMEPLAY_ID;
    if (_anm && !id.empty()) _anm->pauseGamePlay(id, LEVEL, _gameplay->userScore());
    if (_sm) {
        _sm->muteSoundType(SoundDefines::TYPE_SFX, true);
        _sm->muteSoundType(SoundDefines::TYPE_MUSIC, true);
    }
    _pause = true;
    BaseGame::pause();
}

void Game::resume()
{
    const std::string& id = setting::GameConstants::CURRENT_GAMEPLAY_ID;
    if (_anm && !id.empty()) _anm->resumeGamePlay(id, LEVEL);
    // Goes back to the stored choice instead of simply unmuting: a player who had muted the game
    // stays in silence after a pause.
    applyStoredMute();
    _pause = false;
    BaseGame::resume();
}

void Game::updateLogic(double dT)
{
    BaseGame::updateLogic(dT);
    _gameplay->updateLogic(dT);
}

void Game::render(double phase)
{
    if (_pause) return;
    BaseGame::render(phase);
    _gameplay->render(phase);
}

}  // namespace game
