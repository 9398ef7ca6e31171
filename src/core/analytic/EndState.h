#pragma once

#include <string>

namespace core::analytic {

// How a game play ended; sent by name.
enum class EndState { Undefined, Quit, Succeeded, Failed, Replay };

inline std::string toString(EndState state)
{
    switch (state) {
    case EndState::Quit: return "Quit";
    case EndState::Succeeded: return "Succeeded";
    case EndState::Failed: return "Failed";
    case EndState::Replay: return "Replay";
    case EndState::Undefined: break;
    }
    return "Undefined";
}

}  // namespace core::analytic
