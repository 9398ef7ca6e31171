/*
 * Holds the data of one game play in memory, with the counters open to direct change by the owner.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

namespace core::analytic {

// One game play: its id, its optional mode and sub-mode, and its counters (empty when made).
class GamePlayContext {
public:
    using Stats = std::map<std::string, double>;

    // Explicit, so a plain string never turns into a context by accident. Both modes are fixed
    // here, as they have no setter.
    explicit GamePlayContext(std::string gamePlayId, std::optional<std::string> gameMode = std::nullopt,
                             std::optional<std::string> gameSubMode = std::nullopt)
        : _gamePlayId(std::move(gamePlayId)), _gameMode(std::move(gameMode)), _gameSubMode(std::move(gameSubMode))
    {}

    const std::string& gamePlayId() const { return _gamePlayId; }
    const std::optional<std::string>& gameMode() const { return _gameMode; }
    const std::optional<std::string>& gameSubMode() const { return _gameSubMode; }
    const Stats& stats() const { return _stats; }
    // Counters can be changed in place: stats()["words"] += 1 on a missing name starts from 0 and
    // gives 1.
    Stats& stats() { return _stats; }

    void setGamePlayId(std::string value) { _gamePlayId = std::move(value); }
    // Replaces the whole map; counters absent from the new one are gone.
    void setStats(Stats value) { _stats = std::move(value); }

private:
    std::string _gamePlayId;
    std::optional<std::string> _gameMode;
    std::optional<std::string> _gameSubMode;
    Stats _stats;
};

}  // namespace core::analytic
