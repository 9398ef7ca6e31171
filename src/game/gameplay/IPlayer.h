#pragma once

#include "game/gameplay/PlayerTurnResult.h"

#include <optional>
#include <string>
#include <vector>

namespace game::gameplay {

// A side of the game: takes turns, keeps its score, pass mark and rack.
class IPlayer {
public:
    static constexpr int BAG_LENGTH = 6;

    virtual ~IPlayer() = default;

    virtual const PlayerTurnResult& lastTurnResult() const = 0;
    virtual const PlayerTurnResult& turn() = 0;
    // Null (an empty fund) adds nothing.
    virtual void refillBagWith(const std::optional<std::vector<std::string>>& symbols) = 0;
    virtual int numRequiredSymbols() const = 0;
    virtual int numSymbols() const = 0;
    virtual int score() const = 0;
    virtual void destroy() = 0;
    virtual void reset() = 0;
    virtual bool passed() const = 0;
    // The saved game's record: {"score":…,"bag":[…]}.
    virtual std::string serializeToJSON() const = 0;
    virtual void setPassed(bool passed) = 0;
};

}  // namespace game::gameplay
