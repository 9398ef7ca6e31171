#pragma once

#include "setting/config/FundConfig.h"
#include "utils/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace game::gameplay::bag {

// The common fund of tiles: letters, "*" for a blank, drawn uniformly without replacement.
class SymbolsCommonFund {
public:
    // Full from the configuration, or a copy of initialSymbols (a restored game).
    SymbolsCommonFund(const setting::config::FundConfig& fundConfig,
                      std::optional<std::vector<std::string>> initialSymbols = std::nullopt,
                      utils::IRandom& random = utils::Random::shared());

    // num tiles: random draws followed by the seed letters found in the fund (hardcoded). A
    // blank drawn when canBeBlank is false becomes a random letter. None when the fund is empty.
    std::optional<std::vector<std::string>> getSymbols(int num, bool canBeBlank = true,
                                                       const std::vector<std::string>& hardcoded = {});
    // As many new tiles as offered, drawn before the offered ones go back. None when the fund
    // holds fewer tiles than offered; then nothing changes.
    std::optional<std::vector<std::string>> exchange(const std::vector<std::string>& toExchange);
    void reset();

    int length() const { return static_cast<int>(_symbols.size()); }
    const std::vector<std::string>& symbols() const { return _symbols; }
    std::string serializeToJSON() const;

private:
    void fillFromBank();

    static inline const std::vector<std::string> ALPHABET = {"q", "w", "e", "r", "t", "y", "u", "i", "o",
                                                             "p", "a", "s", "d", "f", "g", "h", "j", "k",
                                                             "l", "z", "x", "c", "v", "b", "n", "m"};
    static inline const std::string BLANK = "*";

    const setting::config::FundConfig& _config;
    utils::IRandom& _random;
    std::vector<std::string> _symbols;
};

}  // namespace game::gameplay::bag
