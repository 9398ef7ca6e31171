/*
 * Keeps a map of contexts by game-play id beside the id of the current one.
 */
#include "trellan/analytics/sdk/impl/environment/EnvironmentState.h"

namespace trellan::analytics::sdk::impl::environment {

EnvironmentState::EnvironmentState(Identity identity) : _identity(std::move(identity)) {}

void EnvironmentState::setGamePlayContext(ContextPtr context)
{
    if (!context) return;
    _gamePlayId = context->gamePlayId();
    // The key is read before the assignment takes the pointer, as std::move is only a cast. A
    // context with a known id replaces the earlier one.
    _gameplays[context->gamePlayId()] = std::move(context);
}

EnvironmentState::ContextPtr EnvironmentState::getGamePlayContext(const std::optional<std::string>& gamePlayId) const
{
    const auto& id = gamePlayId ? gamePlayId : _gamePlayId;
    if (!id) return nullptr;
    const auto found = _gameplays.find(*id);
    return found == _gameplays.end() ? nullptr : found->second;
}

void EnvironmentState::clearGamePlayContext(const std::string& gamePlayId)
{
    // Clearing an id that is not current changes nothing, so a late end of one game play cannot
    // unset its successor.
    if (_gamePlayId == gamePlayId) _gamePlayId.reset();
}

}  // namespace trellan::analytics::sdk::impl::environment
