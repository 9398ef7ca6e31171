#pragma once

#include "setting/config/FundSymbolConfig.h"

#include <nlohmann/json.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace setting::config {

// The parsed "bag": point groups of "E,12;A,9;" entries, in file order.
class FundConfig {
public:
    explicit FundConfig(const nlohmann::json& bag);

    const std::vector<FundSymbolConfig>& symbolsConfigs() const { return _symbolsConfigs; }
    const std::vector<std::string>& symbols() const { return _symbols; }
    const std::unordered_map<std::string, int>& symbolsCost() const { return _symbolsCost; }
    // Null for a letter no entry lists.
    const FundSymbolConfig* getSymbolConfigBySymbol(const std::string& symbol) const;

private:
    void addGroup(const std::string& symbolsText, int points);

    std::vector<FundSymbolConfig> _symbolsConfigs;
    std::vector<std::string> _symbols;
    std::unordered_map<std::string, std::size_t> _configBySymbol;  // index of the letter's last entry
    std::unordered_map<std::string, int> _symbolsCost;
};

}  // namespace setting::config
