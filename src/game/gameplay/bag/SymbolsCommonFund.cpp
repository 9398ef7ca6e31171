/*
 * Holds the undrawn tiles as a flat list with one string per tile, so a uniform random index
 * favours a letter by the number of its tiles left. The list comes from the configuration or from
 * a saved game; getSymbols takes tiles out, and exchange draws through it before putting the
 * offered ones back. After a restore, reset still refills from the configuration.
 */
#include "game/gameplay/bag/SymbolsCommonFund.h"

#include "platform/base/Trace.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game::gameplay::bag {

SymbolsCommonFund::SymbolsCommonFund(const setting::config::FundConfig& fundConfig,
                                     std::optional<std::vector<std::string>> initialSymbols, utils::IRandom& random)
    : _config(fundConfig), _random(random)
{
    // An empty saved list is kept as an empty fund; only a missing one leads to the configuration.
    if (initialSymbols)
        _symbols = std::move(*initialSymbols);
    else
        fillFromBank();
}

void SymbolsCommonFund::fillFromBank()
{
    for (const std::string& symbol : _config.symbols())
        if (const auto* config = _config.getSymbolConfigBySymbol(symbol))
            _symbols.insert(_symbols.end(), std::max(config->quantity(), 0), symbol);
}

void SymbolsCommonFund::reset()
{
    _symbols.clear();
    fillFromBank();
}

std::optional<std::vector<std::string>> SymbolsCommonFund::getSymbols(int num, bool canBeBlank,
                                                                      const std::vector<std::string>& hardcoded)
{
    if (_symbols.empty()) {
        platform::base::trace("Warning :: symbols fund is empty");
        return std::nullopt;
    }
    std::vector<std::string> seeds;
    // Each seed uses up one tile, so a letter asked for twice needs two in the fund. A seed not
    // found is skipped and a random draw takes its place.
    for (const std::string& seed : hardcoded) {
        const auto found = std::find(_symbols.begin(), _symbols.end(), seed);
        if (found != _symbols.end()) {
            seeds.push_back(*found);
            _symbols.erase(found);
        }
    }
    // With 7 asked, 2 seeds found and 98 tiles left, min(98, 5) gives 5 draws. More seeds than num
    // make this negative: nothing is drawn and all the found seeds are returned.
    const int draws = std::min(length(), num - static_cast<int>(seeds.size()));
    std::vector<std::string> taken;
    for (int i = 0; i < draws; ++i) {
        const auto position = _symbols.begin() + _random.nextIndex(length());
        std::string symbol = std::move(*position);
        _symbols.erase(position);
        // The blank has left the fund, but the letter replacing it is not taken from there. Seeds
        // skip this step, so a seeded blank stays one.
        if (!canBeBlank && symbol == BLANK) symbol = ALPHABET[_random.nextIndex(static_cast<int>(ALPHABET.size()))];
        taken.push_back(std::move(symbol));
    }
    taken.insert(taken.end(), seeds.begin(), seeds.end());
    return taken;
}

std::optional<std::vector<std::string>> SymbolsCommonFund::exchange(const std::vector<std::string>& toExchange)
{
    const int count = static_cast<int>(toExchange.size());
    // Drawing first and then finding the fund short would lose the drawn tiles.
    if (count > length()) {
        platform::base::trace("Warning :: the fund holds", length(), "tiles, too few to exchange", count);
        return std::nullopt;
    }
    auto drawn = getSymbols(count);
    if (drawn) _symbols.insert(_symbols.end(), toExchange.begin(), toExchange.end());
    return drawn;
}

std::string SymbolsCommonFund::serializeToJSON() const
{
    return nlohmann::json(_symbols).dump();
}

}  // namespace game::gameplay::bag
