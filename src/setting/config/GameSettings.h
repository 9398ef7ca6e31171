#pragma once

#include "setting/config/AIStrategy.h"
#include "setting/config/FundConfig.h"
#include "setting/config/MultiplierSchemeEntry.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace setting::config {

// The parsed "assets/config/settings.txt": multiplier schemes, the tile fund and the opponent's
// strategies per difficulty. Read only once built.
class GameSettings {
public:
    static constexpr int ROWS = 13;
    static constexpr int COLUMNS = 13;
    static inline const std::string GAME_SCHEME_ID = "0";

    // Throws GameSettingsError when the text is no JSON or lacks what a game needs.
    explicit GameSettings(const std::string& json);

    int rows() const { return ROWS; }
    int columns() const { return COLUMNS; }
    const FundConfig& bag() const { return _bag; }
    int tileWidth() const { return _tileWidth; }
    int tileHeight() const { return _tileHeight; }

    // Null for an id the file does not hold.
    const MultiplierScheme* getMultiplierSchemeById(const std::string& id) const;
    // 1 easy, 2 medium, 3 hard; any other value easy. A copy the caller may change.
    std::vector<AIStrategy> getStrategiesByDifficulty(int difficulty) const;

private:
    explicit GameSettings(const nlohmann::json& root);

    FundConfig _bag;
    std::map<std::string, MultiplierScheme> _multiplierSchemeById;
    std::vector<AIStrategy> _easy;
    std::vector<AIStrategy> _medium;
    std::vector<AIStrategy> _hard;
    int _tileWidth;
    int _tileHeight;
};

}  // namespace setting::config
