/*
 * Turns the "bag" array into tile entries by splitting each group's text first at ";" and then at
 * ",". The constructor skips malformed groups and addGroup skips malformed entries, so bad input
 * yields a smaller fund and no error. Lists keep the file order, while the maps answer lookups by
 * letter.
 */
#include "setting/config/FundConfig.h"

#include "setting/config/JsonValues.h"

#include <string_view>

namespace setting::config {

namespace {

// The parts are views into text, which must outlive them. "E,12;A,9;" split at ";" gives "E,12",
// "A,9" and a last empty part.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace

FundConfig::FundConfig(const nlohmann::json& bag)
{
    if (!bag.is_array()) return;
    for (const auto& group : bag) {
        if (!group.is_object()) continue;
        const std::string symbolsText = JsonValues::toText(group.value("symbols", nlohmann::json()));
        if (!symbolsText.empty()) addGroup(symbolsText, JsonValues::toInt(group.value("points", nlohmann::json())));
    }
}

void FundConfig::addGroup(const std::string& symbolsText, int points)
{
    for (std::string_view piece : split(symbolsText, ';')) {
        if (piece.empty()) continue;
        const auto parts = split(piece, ',');
        if (parts.size() < 2) continue;
        // The constructor lowers the letter, so the maps below must be keyed by config.symbol()
        // and not by parts[0].
        FundSymbolConfig config(std::string(parts[0]), JsonValues::toInt(std::string(parts[1])), points);
        _symbolsCost[config.symbol()] = config.points();
        // The size before the push is the new entry's index. An index stays valid when the vector
        // grows; a pointer would not. A repeated letter keeps both list entries, but the maps
        // point to the last.
        _configBySymbol[config.symbol()] = _symbolsConfigs.size();
        _symbols.push_back(config.symbol());
        _symbolsConfigs.push_back(std::move(config));
    }
}

const FundSymbolConfig* FundConfig::getSymbolConfigBySymbol(const std::string& symbol) const
{
    const auto found = _configBySymbol.find(symbol);
    return found == _configBySymbol.end() ? nullptr : &_symbolsConfigs[found->second];
}

}  // namespace setting::config
