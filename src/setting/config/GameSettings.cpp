/*
 * Parses the settings text into schemes, tile fund and strategies, and throws GameSettingsError
 * when a game could not be set up from it. The public constructor parses the root and delegates to
 * the private one, which reads the sections through the small helpers above it. Parts a game
 * depends on are checked strictly, while optional details fall back to empty values. After
 * construction the getters just look up what was stored.
 */
#include "setting/config/GameSettings.h"

#include "platform/storage/BoundedJson.h"
#include "setting/PlatformSpecificUIConstants.h"
#include "setting/config/DifficultyType.h"
#include "setting/config/GameSettingsError.h"
#include "setting/config/JsonValues.h"

#include <algorithm>

namespace setting::config {

namespace {

using nlohmann::json;

// Turns both kinds of parse failure into GameSettingsError, so callers have one exception type to
// catch for bad text.
json parseRoot(const std::string& text)
{
    json root;
    try {
        root = platform::storage::BoundedJson::parse(text);
    } catch (const json::exception& error) {  // a syntax error, or a number out of range
        throw GameSettingsError(std::string("the file is not JSON (") + error.what() + ")");
    } catch (const platform::storage::BoundedJson::TooDeep& error) {
        throw GameSettingsError(std::string("the file is not a settings file (") + error.what() + ")");
    }
    // Valid JSON such as "[]" or "3" still has no named sections to read.
    if (!root.is_object()) throw GameSettingsError("the file is not a JSON object");
    return root;
}

const json& member(const json& object, const char* name)
{
    // A static null value lets the function return a reference even for a missing name; a local
    // one would dangle. Callers' type tests then treat missing and wrongly typed members alike.
    static const json absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

MultiplierSchemeEntry readEntry(const json& cell)
{
    MultiplierSchemeEntry entry;
    // An empty entry still takes its place in the row, so later cells keep their column.
    if (!cell.is_object()) return entry;
    if (const json& type = member(cell, "t"); type.is_string()) entry.type = type.get<std::string>();
    entry.valueText = JsonValues::toText(member(cell, "v"));
    entry.value = JsonValues::toInt(member(cell, "v"));
    entry.rotation = JsonValues::toReal(member(cell, "r"));
    return entry;
}

MultiplierScheme readScheme(const json& rows)
{
    MultiplierScheme scheme;
    if (!rows.is_array()) return scheme;
    for (const auto& row : rows) {
        // The row is added before its type is known: a row that is no array becomes an empty row
        // and the rows below keep their index.
        auto& cells = scheme.emplace_back();
        if (row.is_array())
            for (const auto& cell : row) cells.push_back(readEntry(cell));
    }
    return scheme;
}

// Checks the raw JSON because readScheme would hide the problem: it turns a non-object cell into
// an empty entry. Empty objects pass, as they are cells without a multiplier.
bool isBoardShaped(const json& rows)
{
    if (!rows.is_array() || rows.size() != GameSettings::ROWS) return false;
    for (const auto& row : rows) {
        if (!row.is_array() || row.size() != GameSettings::COLUMNS) return false;
        for (const auto& cell : row)
            if (!cell.is_object()) return false;
    }
    return true;
}

std::vector<AIStrategy> readStrategies(const json& strategies, const char* name)
{
    const json& list = member(strategies, name);
    // A missing list arrives here as null and fails the array test.
    if (!list.is_array() || list.empty())
        throw GameSettingsError(std::string("\"ai_strategies\" has no \"") + name + "\" strategies");
    std::vector<AIStrategy> read;
    for (const auto& record : list) {
        // The names must be present before record["l"] is read, since operator[] on a const object
        // requires an existing key. Their values are not checked: "l": "long" would be read as 0.
        if (!record.is_object() || !record.contains("l") || !record.contains("c"))
            throw GameSettingsError(std::string("a \"") + name + "\" strategy lacks \"l\" or \"c\"");
        read.push_back({JsonValues::toInt(record["l"]), JsonValues::toText(record["c"])});
    }
    return read;
}

}  // namespace

// The parsed root is a temporary that lives until the delegated constructor has finished, so the
// references taken there stay valid.
GameSettings::GameSettings(const std::string& text) : GameSettings(parseRoot(text)) {}

GameSettings::GameSettings(const json& root)
    : _bag(member(root, "bag")),
      _tileWidth(PlatformSpecificUIConstants::TILE_WIDTH),
      _tileHeight(PlatformSpecificUIConstants::TILE_HEIGHT)
{
    if (const json& records = member(root, "multipliers"); records.is_array()) {
        for (const auto& record : records) {
            if (!record.is_object() || !record.contains("id")) continue;
            // toText makes the id 0 and the id "0" the same key.
            const std::string id = JsonValues::toText(record["id"]);
            const json& rows = member(record, "scheme");
            // Only the game's scheme is ever laid on the board; the others are kept unchecked.
            if (id == GAME_SCHEME_ID && !isBoardShaped(rows))
                throw GameSettingsError("multiplier scheme \"0\" is not 13 rows of 13 cell objects");
            // A repeated id replaces the earlier scheme.
            _multiplierSchemeById[id] = readScheme(rows);
        }
    }
    // Also catches a missing or wrongly typed "multipliers" section, which the block above passes
    // over.
    if (!_multiplierSchemeById.contains(GAME_SCHEME_ID)) throw GameSettingsError("there is no multiplier scheme \"0\"");

    const auto& configs = _bag.symbolsConfigs();
    // One entry with a positive quantity is enough; entries with zero tiles may stand beside it.
    if (std::none_of(configs.begin(), configs.end(), [](const FundSymbolConfig& c) { return c.quantity() > 0; }))
        throw GameSettingsError("the tile fund (\"bag\") holds no tile");

    const json& strategies = member(root, "ai_strategies");
    if (!strategies.is_object()) throw GameSettingsError("\"ai_strategies\" is missing");
    _easy = readStrategies(strategies, "easy");
    _medium = readStrategies(strategies, "medium");
    _hard = readStrategies(strategies, "hard");
}

// The pointer refers to the map's own entry and is valid as long as this object lives.
const MultiplierScheme* GameSettings::getMultiplierSchemeById(const std::string& id) const
{
    const auto found = _multiplierSchemeById.find(id);
    return found == _multiplierSchemeById.end() ? nullptr : &found->second;
}

// DifficultyType::NONE also falls to the default and gets the easy list.
std::vector<AIStrategy> GameSettings::getStrategiesByDifficulty(int difficulty) const
{
    switch (difficulty) {
    case DifficultyType::MEDIUM: return _medium;
    case DifficultyType::HARD: return _hard;
    default: return _easy;
    }
}

}  // namespace setting::config
