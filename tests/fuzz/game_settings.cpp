// The game settings file: any bytes either parse into settings a game can use or are refused
// with GameSettingsError.
#include "game/gameplay/board/BoardData.h"
#include "setting/config/GameSettings.h"
#include "setting/config/GameSettingsError.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const setting::config::GameSettings settings(std::string(reinterpret_cast<const char*>(data), size));
        const game::gameplay::board::BoardData board(settings.rows(), settings.columns(),
                                                     settings.getMultiplierSchemeById("0"));
        for (int difficulty = 0; difficulty <= 3; ++difficulty) settings.getStrategiesByDifficulty(difficulty);
        (void)board;
    } catch (const setting::config::GameSettingsError&) {}
    return 0;
}
